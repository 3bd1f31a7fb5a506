/*
 * Copies the view's and scene's live state to disk through a table: DumpState describes each
 * member by name, address, size and element kind, and WriteMember turns one entry into one file.
 * The table holds pointers into the live objects, not copies, so nothing may change the scene or
 * resize its arrays until DumpState returns.
 */
#include "StateDump.h"

#include "framework/FileSystem.h"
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

// The stringized member name becomes the file name, so renaming a member in the class renames its
// dump file.
#define VALUE(owner, m, kind) Member{#m, &owner.m, sizeof owner.m, Element::kind}
#define ARRAY(m, kind) Member{#m, scene.m.begin(), scene.m.bytes(), Element::kind}

// A member goes out a chunk at a time, so that a big tank's arrays are not copied whole.
constexpr std::size_t CHUNK_BYTES = 1 << 16;

bool WriteMember(const Member& m, const std::string& dir, std::string& error)
{
    const std::string path = dir + "/" + m.name + ".bin";
    // UTF-8 paths, on Windows too.
    std::FILE* f = nullptr;
    std::string why;
    if (AfxOpenNewFile(path, true, f, why) != AfxOutcome::Done)
        return error = "cannot write " + path + ": " + why, false;
    bool ok = f != nullptr;
    std::vector<unsigned char> bytes(CHUNK_BYTES);
    const auto* data = static_cast<const unsigned char*>(m.data);
    // An array of 100000 bytes goes out as 65536 and then 34464; a member of zero bytes skips the
    // loop and leaves an empty file.
    for (std::size_t at = 0; ok && at < m.bytes; at += CHUNK_BYTES) {
        const std::size_t n = m.bytes - at < CHUNK_BYTES ? m.bytes - at : CHUNK_BYTES;
        std::memcpy(bytes.data(), data + at, n);
        // CHUNK_BYTES is a multiple of 4, so no word straddles two chunks.
        if (m.element == Element::Word32) {
            for (std::size_t i = 0; i + 4 <= n; i += 4) {
                std::uint32_t v;
                std::memcpy(&v, &bytes[i], 4);
                // Shifting the value makes the order independent of the host: 1.0f, 0x3F800000, is
                // written as 00 00 80 3F.
                for (int k = 0; k < 4; ++k)
                    bytes[i + k] = static_cast<unsigned char>(v >> (8 * k));
            }
        }
        ok = std::fwrite(bytes.data(), 1, n, f) == n;
    }
    // Runs after a failed write too, so the file is closed either way; fclose flushes buffered
    // data, so its failure also means an incomplete file.
    if (f != nullptr && std::fclose(f) != 0)
        return error = "cannot write " + path, false;
    if (!ok)
        error = "cannot write " + path;
    return ok;
}

} // namespace

bool DumpState(const CFluidView& view, const std::string& dir, std::string& error)
{
    // Float3 data is written as a plain run of words, so padding would end up in the files.
    static_assert(sizeof(Float3) == 12, "a Float3 is three packed floats");
    const FluidScene& scene = view.m_scene;
    const Member members[] = {
        VALUE(view, m_glInitPending, Byte),
        VALUE(view, m_cx, Word32),
        VALUE(view, m_cy, Word32),
        VALUE(scene, m_azimuth, Word32),
        VALUE(scene, m_polar, Word32),
        VALUE(scene, m_distance, Word32),
        VALUE(scene, m_isoLevel, Word32),
        ARRAY(m_density, Word32),
        ARRAY(m_nodePos, Word32),
        ARRAY(m_crossX, Word32),
        ARRAY(m_crossY, Word32),
        ARRAY(m_crossZ, Word32),
        ARRAY(m_crossNormalX, Word32),
        ARRAY(m_crossNormalY, Word32),
        ARRAY(m_crossNormalZ, Word32),
        ARRAY(m_nodeNormal, Word32),
        ARRAY(m_hasCrossX, Byte),
        ARRAY(m_hasCrossY, Byte),
        ARRAY(m_hasCrossZ, Byte),
        ARRAY(m_pos, Word32),
        ARRAY(m_prevPos, Word32),
        ARRAY(m_vel, Word32),
        VALUE(scene, m_boxMax, Word32),
        VALUE(scene, m_boxMin, Word32),
        VALUE(view, m_dragging, Byte),
        VALUE(view, m_lastMouseX, Word32),
        VALUE(view, m_lastMouseY, Word32),
    };
    // Stops at the first failure; files already written stay in the directory.
    for (const Member& m : members) {
        if (!WriteMember(m, dir, error))
            return false;
    }
    return true;
}
