// The stages' GL and GLU calls must reach the recorder, not a real GL linked behind it.
#include "SceneFixture.h"

using RecorderLinkTest = SceneTest;

TEST_F(RecorderLinkTest, CoreCallsLandInTheRecorder)
{
    view->m_cx = 100;
    view->m_cy = 100;
    view->SetupRenderState();
    BuildGrid();
    view->DrawContainer();

    EXPECT_EQ(glrec::CallsNamed("gluPerspective").size(), 1u);
    EXPECT_EQ(glrec::CallsNamed("gluLookAt").size(), 1u);
    EXPECT_EQ(glrec::CallsNamed("glBegin").size(), 6u);
    EXPECT_EQ(glrec::Errors(), 0);
}
