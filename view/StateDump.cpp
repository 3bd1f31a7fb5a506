#include "StateDump.h"

#include "framework/FileSystem.h"
#include "framework/UserText.h"
#include "view/FluidView.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Members are 32-bit floats, 32-bit ints or bytes; each element goes out little-endian.
enum class Element { Byte, Word32 };

struct Member {
    const char* name;
    const void* data;
    std::size_t bytes;
    Element element;
};

#define SCENE_MEMBER(m, kind) Member{#m, &view.m, sizeof view.m, Element::kind}

bool WriteMember(const Member& m, const std::string& dir, std::string& error)
{
    const std::string path = dir + "/" + m.name + ".bin";
    std::vector<unsigned char> bytes(m.bytes);
    std::memcpy(bytes.data(), m.data, m.bytes);
    if (m.element == Element::Word32) {
        for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
            std::uint32_t v;
            std::memcpy(&v, &bytes[i], 4);
            for (int k = 0; k < 4; ++k)
                bytes[i + k] = static_cast<unsigned char>(v >> (8 * k));
        }
    }
    // UTF-8 paths, on Windows too.
    std::FILE* f = nullptr;
    std::string why;
    if (AfxOpenNewFile(path, true, f, why) != AfxOutcome::Done)
        return error = "cannot write " + QuotedPath(path) + ": " + why, false;
    const bool ok = f != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (f != nullptr && std::fclose(f) != 0)
        return error = "cannot write " + QuotedPath(path), false;
    if (!ok)
        error = "cannot write " + QuotedPath(path);
    return ok;
}

} // namespace

bool DumpState(const CFluidView& view, const std::string& dir, std::string& error)
{
    static_assert(sizeof(Float3) == 12, "a Float3 is three packed floats");
    const Member members[] = {
        SCENE_MEMBER(m_glInitPending, Byte),
        SCENE_MEMBER(m_cx, Word32),
        SCENE_MEMBER(m_cy, Word32),
        SCENE_MEMBER(m_azimuth, Word32),
        SCENE_MEMBER(m_polar, Word32),
        SCENE_MEMBER(m_distance, Word32),
        SCENE_MEMBER(m_isoLevel, Word32),
        SCENE_MEMBER(m_density, Word32),
        SCENE_MEMBER(m_nodePos, Word32),
        SCENE_MEMBER(m_crossX, Word32),
        SCENE_MEMBER(m_crossY, Word32),
        SCENE_MEMBER(m_crossZ, Word32),
        SCENE_MEMBER(m_crossNormalX, Word32),
        SCENE_MEMBER(m_crossNormalY, Word32),
        SCENE_MEMBER(m_crossNormalZ, Word32),
        SCENE_MEMBER(m_nodeNormal, Word32),
        SCENE_MEMBER(m_hasCrossX, Byte),
        SCENE_MEMBER(m_hasCrossY, Byte),
        SCENE_MEMBER(m_hasCrossZ, Byte),
        SCENE_MEMBER(m_pos, Word32),
        SCENE_MEMBER(m_prevPos, Word32),
        SCENE_MEMBER(m_vel, Word32),
        SCENE_MEMBER(m_boxMax, Word32),
        SCENE_MEMBER(m_boxMin, Word32),
        SCENE_MEMBER(m_dragging, Byte),
        SCENE_MEMBER(m_lastMouseX, Word32),
        SCENE_MEMBER(m_lastMouseY, Word32),
    };
    for (const Member& m : members) {
        if (!WriteMember(m, dir, error))
            return false;
    }
    return true;
}
