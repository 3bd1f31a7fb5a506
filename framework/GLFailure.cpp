/*
 * Keeps one failure text for the whole program: the first non-empty cause stays until it is taken,
 * which makes room for the next.
 */
#include "Backend.h"

namespace {

std::string g_cause;

} // namespace

void AfxSetGLFailure(const std::string& cause)
{
    if (g_cause.empty())
        g_cause = cause;
}

std::string AfxTakeGLFailure()
{
    std::string cause;
    cause.swap(g_cause);
    return cause;
}
