/*
 * Copies a rectangle of the current GL context's buffer into memory as RGBA and restores the read
 * buffer and pixel-store state it changed; an empty rectangle leaves the picture as it was.
 */
#include "framework/desktop/KeptPicture.h"

void AfxKeepPicture(AfxKeptPicture& picture, GLenum buffer, GLint x, GLint y, GLsizei width, GLsizei height)
{
    if (width <= 0 || height <= 0)
        return;
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (picture.rgba.size() != bytes)
        picture.rgba.resize(bytes);
    picture.x = x;
    picture.y = y;
    picture.width = width;
    picture.height = height;
    GLint readBuffer = 0;
    glGetIntegerv(GL_READ_BUFFER, &readBuffer);
    glReadBuffer(buffer);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    // Rows are packed without gaps, matching the width * height * 4 bytes allocated.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    glPopClientAttrib();
    glReadBuffer(static_cast<GLenum>(readBuffer));
}
