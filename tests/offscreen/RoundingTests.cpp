// The build keeps every float rounding of the scene arithmetic. A cell of a real field
// where an optimiser that drops the rounding of the stored difference vector (GCC 12's
// SLP vectorizer did) changes the normal by one unit in the last place.
#include "view/FluidView.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

namespace {

std::uint32_t Bits(float v)
{
    std::uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    return u;
}

TEST(RoundingTest, CellNormalRoundsTheDifferencesBeforeNormalising)
{
    auto view = std::make_unique<CFluidView>();
    const int n = NodeIndex(5, 5, 5);
    const struct {
        int offset;
        float density;
    } corners[] = {
        {0, 0x1.1274fap+3f},   {1, 0x1.6ab9dep+3f},   {40, 0x1.9fe486p+3f},  {41, 0x1.021d58p+4f},
        {800, 0x1.02fd18p+4f}, {801, 0x1.63714ep+4f}, {840, 0x1.53c466p+4f}, {841, 0x1.c1c736p+4f},
    };
    for (const auto& c : corners)
        view->m_scene.m_density[n + c.offset] = c.density;
    view->m_scene.m_hasCrossZ[n] = 1;
    view->ComputeNodeNormals();
    EXPECT_EQ(Bits(view->m_scene.m_nodeNormal[n].x), 0xbeca89a6u);
    EXPECT_EQ(Bits(view->m_scene.m_nodeNormal[n].y), 0xbed93a7eu);
    EXPECT_EQ(Bits(view->m_scene.m_nodeNormal[n].z), 0xbf5086f3u);
}

} // namespace
