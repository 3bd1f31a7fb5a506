// The rendering context ends with the view's window: made not current, then deleted.
#include "app/FluidApp.h"
#include "framework/Gdi.h"
#include "framework/offscreen/Offscreen.h"
#include "view/FluidView.h"

#include <GL/osmesa.h>
#include <gtest/gtest.h>

namespace {

TEST(ContextTest, ClosingTheProgramReleasesAndDeletesTheViewsContext)
{
    ASSERT_TRUE(offscreen::Start(64, 48));
    ASSERT_TRUE(offscreen::RunFrame());
    const HGLRC context = theApp.m_pView->m_hglrc;
    ASSERT_NE(context, nullptr);
    ASSERT_NE(OSMesaGetCurrentContext(), nullptr);

    offscreen::Close();
    EXPECT_TRUE(offscreen::HasQuit());
    EXPECT_EQ(OSMesaGetCurrentContext(), nullptr);
    // A context already deleted cannot be deleted again.
    EXPECT_FALSE(wglDeleteContext(context));
}

} // namespace
