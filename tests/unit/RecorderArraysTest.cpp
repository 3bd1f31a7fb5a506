// The recorder's vertex arrays: what glDrawArrays draws is recorded element by element with
// the values read from the arrays, so that a log, and every digest of it, holds the drawn
// geometry and not the arrays' addresses.
#include "GlRecorder.h"

#include <gtest/gtest.h>

namespace {

class RecorderArraysTest : public ::testing::Test {
protected:
    void SetUp() override { glrec::Reset(); }
    void TearDown() override { glrec::Reset(); }

    // Two triangles, the second one's normals differing from the first's.
    GLfloat vertices[18] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 1, 2, 1, 1, 1, 2, 1};
    GLfloat normals[18] = {0, 0, 1, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 1, 0, 0};
};

TEST_F(RecorderArraysTest, DrawnElementsAreRecordedWithTheirValues)
{
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, vertices);
    glNormalPointer(GL_FLOAT, 0, normals);
    glDrawArrays(GL_TRIANGLES, 3, 3);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);

    const std::vector<glrec::Call> elements = glrec::CallsNamed("glArrayElement");
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[1].argc, 7);
    EXPECT_EQ(elements[1].args[0], 4.0);
    EXPECT_EQ(elements[1].args[1], 2.0);
    EXPECT_EQ(elements[1].args[4], 1.0);
    const std::vector<glrec::Primitive> drawn = glrec::Primitives();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].mode, static_cast<GLenum>(GL_TRIANGLES));
    ASSERT_EQ(drawn[0].vertices.size(), 3u);
    EXPECT_EQ(drawn[0].vertices[2].position, (std::array<float, 3>{1, 2, 1}));
    EXPECT_EQ(drawn[0].vertices[2].normal, (std::array<float, 3>{1, 0, 0}));
    EXPECT_EQ(glrec::Errors(), 0);
    // The pointer calls carry the layout alone.
    EXPECT_EQ(glrec::CallsNamed("glVertexPointer")[0].argc, 3);
}

// Without the normal array, the elements take the current normal.
TEST_F(RecorderArraysTest, VerticesAloneTakeTheCurrentNormal)
{
    glNormal3f(0, 1, 0);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, vertices);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    const std::vector<glrec::Primitive> drawn = glrec::Primitives();
    ASSERT_EQ(drawn.size(), 1u);
    ASSERT_EQ(drawn[0].vertices.size(), 6u);
    EXPECT_EQ(drawn[0].vertices[5].normal, (std::array<float, 3>{0, 1, 0}));
    EXPECT_EQ(glrec::CallsNamed("glArrayElement")[0].argc, 4);
    EXPECT_EQ(glrec::Errors(), 0);
}

TEST_F(RecorderArraysTest, MisuseCountsAsErrors)
{
    glDrawArrays(GL_TRIANGLES, 0, 3); // no vertex array
    EXPECT_EQ(glrec::Errors(), 1);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, vertices);
    glBegin(GL_TRIANGLES);
    glDrawArrays(GL_TRIANGLES, 0, 3); // inside glBegin
    glEnd();
    EXPECT_EQ(glrec::Errors(), 2);
    glVertexPointer(2, GL_FLOAT, 0, vertices);
    EXPECT_EQ(glrec::Errors(), 3);
    EXPECT_TRUE(glrec::CallsNamed("glArrayElement").size() == 3u);
}

} // namespace
