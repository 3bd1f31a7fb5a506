// Writes the program's Windows resources from the one resource table of the application:
// the icon file (every image of the main frame's icon) and the resource script with the
// icon, the manifest and the version block. Built and run on the build machine; windres
// compiles the script into the program.
//
//   aquabox-resource-script OUT.rc OUT.ico MANIFEST ENGLISH.mo
#include "app/ResourceIds.h"
#include "framework/Resources.h"
#include "framework/win32/ResourceIds.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Low byte first, as icon files require: 0x1234 goes out as 34 12. Bits above the sixteenth are
// dropped.
void Put16(std::vector<std::uint8_t>& out, unsigned v)
{
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

// The low half goes first, so a pixel 0xAARRGGBB is stored as blue, green, red, alpha, the order a
// 32-bit bitmap uses.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// One image as an icon file stores it: a bitmap header of twice the height, the colours
// bottom up in 32 bits with alpha, then the 1-bit mask, rows padded to 32 bits.
std::vector<std::uint8_t> IconImage(const AfxIconImage& image)
{
    std::vector<std::uint8_t> out;
    const int w = image.width;
    const int h = image.height;
    // Bytes in a mask row, one bit a pixel rounded up to 32 bits: a width of 48 gives 79 / 32 = 2
    // words, so 8 bytes.
    const int maskStride = ((w + 31) / 32) * 4;
    // The size of the bitmap header itself; the fields up to the pixel loop must keep this order
    // and these widths.
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(w));
    Put32(out, static_cast<std::uint32_t>(2 * h));
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, 0);
    // Colours and mask together: 48 x 48 gives 9216 + 8 * 48 = 9600 bytes.
    Put32(out, static_cast<std::uint32_t>(w * h * 4 + maskStride * h));
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x)
            Put32(out, AfxIconPixel(image, x, y));
    }
    for (int y = h - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(static_cast<std::size_t>(maskStride), 0);
        for (int x = 0; x < w; ++x) {
            // Only a fully transparent pixel sets its mask bit, the leftmost pixel being the
            // highest bit: x = 10 sets 0x20 in byte 1. Partly transparent pixels leave it clear
            // and rely on their alpha.
            if ((AfxIconPixel(image, x, y) >> 24) == 0)
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

// Lays out a 6-byte header, a 16-byte entry for each image, then the images. The images are made
// first because the entries state their sizes and offsets.
std::vector<std::uint8_t> IconFile(const AfxIconResource& icon)
{
    std::vector<std::vector<std::uint8_t>> images;
    for (std::size_t i = 0; i < icon.count; ++i)
        images.push_back(IconImage(icon.images[i]));
    std::vector<std::uint8_t> out;
    Put16(out, 0);
    Put16(out, 1); // icons
    Put16(out, static_cast<unsigned>(images.size()));
    // The first image starts right after the directory: with two images, at 6 + 32 = 38.
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const AfxIconImage& image = icon.images[i];
        // The field is one byte, and the format reads 0 as 256.
        out.push_back(static_cast<std::uint8_t>(image.width >= 256 ? 0 : image.width));
        out.push_back(static_cast<std::uint8_t>(image.height >= 256 ? 0 : image.height));
        out.push_back(0); // no palette
        out.push_back(0);
        Put16(out, 1);
        Put16(out, 32);
        Put32(out, static_cast<std::uint32_t>(images[i].size()));
        Put32(out, offset);
        // The offsets hold only while the images are appended below in this same order.
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const auto& image : images)
        out.insert(out.end(), image.begin(), image.end());
    return out;
}

// A string of the script: quotes doubled, UTF-8 as it is (the script says code page 65001).
std::string Quoted(const char* text)
{
    // Backslashes are doubled too, since the resource compiler takes one as the start of an
    // escape: C:\a becomes "C:\\a". The text must not be null.
    std::string out = "\"";
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p == '"')
            out += "\"\"";
        else if (*p == '\\')
            out += "\\\\";
        else
            out += *p;
    }
    return out + "\"";
}

// The script names the icon, manifest and catalog files without holding their contents, so windres
// must find them under these paths when it compiles it.
std::string Script(const AfxVersionResource& v, const std::string& iconFile, const std::string& manifest,
                   const std::string& catalog)
{
    char buf[256];
    std::string s = "#pragma code_page(65001)\n\n";
    std::snprintf(buf, sizeof buf, "%u ICON %s\n", IDR_MAINFRAME, Quoted(iconFile.c_str()).c_str());
    s += buf;
    // The application manifest: resource 1 of type 24.
    s += "1 24 " + Quoted(manifest.c_str()) + "\n";
    std::snprintf(buf, sizeof buf, "%d RCDATA %s\n\n", AQUABOX_ENGLISH_CATALOG, Quoted(catalog.c_str()).c_str());
    s += buf;
    s += "1 VERSIONINFO\n";
    std::snprintf(buf, sizeof buf, "FILEVERSION %u,%u,%u,%u\nPRODUCTVERSION %u,%u,%u,%u\n", v.fileVersion[0],
                  v.fileVersion[1], v.fileVersion[2], v.fileVersion[3], v.productVersion[0], v.productVersion[1],
                  v.productVersion[2], v.productVersion[3]);
    s += buf;
    std::snprintf(buf, sizeof buf, "FILEFLAGSMASK 0x3f\nFILEFLAGS 0x0\nFILEOS 0x%x\nFILETYPE 0x%x\nFILESUBTYPE 0x0\n",
                  static_cast<unsigned>(v.fileOS), static_cast<unsigned>(v.fileType));
    s += buf;
    // The block's name is the language and code page as eight hex digits: 0x409 and 1200 give
    // 040904b0. The Translation value below must state the same pair, or readers look for the
    // strings under another name.
    std::snprintf(buf, sizeof buf, "%04x%04x", v.language, v.codePage);
    s += "BEGIN\n    BLOCK \"StringFileInfo\"\n    BEGIN\n        BLOCK \"" + std::string(buf) + "\"\n        BEGIN\n";
    for (std::size_t i = 0; i < v.count; ++i) {
        s += "            VALUE " + Quoted(v.strings[i].key) + ", " + Quoted(v.strings[i].value) + "\n";
    }
    std::snprintf(buf, sizeof buf, "0x%x, %u", v.language, v.codePage);
    s += "        END\n    END\n    BLOCK \"VarFileInfo\"\n    BEGIN\n        VALUE \"Translation\", " +
         std::string(buf) + "\n    END\nEND\n";
    return s;
}

bool WriteFile(const char* path, const void* data, std::size_t size)
{
    // Binary mode, because text mode on Windows would turn each newline byte of the icon into two
    // bytes.
    std::FILE* f = std::fopen(path, "wb");
    if (f == nullptr) {
        std::fprintf(stderr, "aquabox-resource-script: cannot write %s\n", path);
        return false;
    }
    const bool ok = std::fwrite(data, 1, size, f) == size;
    // fclose comes first in the test so that the file is closed even after a short write; it also
    // reports buffered data that could not be written.
    return std::fclose(f) == 0 && ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: aquabox-resource-script OUT.rc OUT.ico MANIFEST ENGLISH.mo\n");
        return 2;
    }
    const AfxResourceTable& table = AfxGetResourceTable();
    const AfxIconResource* icon = nullptr;
    for (std::size_t i = 0; i < table.iconCount; ++i) {
        if (table.icons[i].id == IDR_MAINFRAME)
            icon = &table.icons[i];
    }
    const AfxVersionResource* version = table.version;
    // Checked before anything is written, so a table lacking either leaves both output files
    // untouched.
    if (icon == nullptr || version == nullptr) {
        std::fprintf(stderr, "aquabox-resource-script: the resource table has no icon %u or no version\n", IDR_MAINFRAME);
        return 1;
    }
    const std::vector<std::uint8_t> ico = IconFile(*icon);
    const std::string rc = Script(*version, argv[2], argv[3], argv[4]);
    // The icon goes first, and if it fails the script that refers to it is not written.
    return WriteFile(argv[2], ico.data(), ico.size()) && WriteFile(argv[1], rc.data(), rc.size()) ? 0 : 1;
}
