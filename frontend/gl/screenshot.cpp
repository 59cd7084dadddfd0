#include "frontend/gl/screenshot.hpp"

#include "engine/store/file_io.hpp"
#include "engine/store/save_format.hpp"
#include "frontend/gl/gl_api.hpp"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace jc {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
// The 8-byte signature and the IHDR chunk (4 length + 4 type + 13 data + 4 CRC), which comes first.
constexpr size_t kAfterHeader = 8 + 25;
// The text chunk that marks a PNG as written by the game; it comes right after the header.
constexpr std::string_view kMarkText = "Software\0Jingle Cart";
// A screenshot of the largest window is far smaller; a "PNG" beyond this is not one of ours.
constexpr size_t kLargestOwnPng = 256u << 20;

void appendBigEndian(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

std::string markChunk() {
    std::string typeAndData = "tEXt";
    typeAndData += kMarkText;
    std::string chunk;
    appendBigEndian(chunk, static_cast<uint32_t>(kMarkText.size()));
    chunk += typeAndData;
    appendBigEndian(chunk, save_format::crc32(typeAndData));  // PNG's CRC is the same CRC-32
    return chunk;
}

// The first line of the text beside a screenshot, before the screenshot's name.
constexpr std::string_view kTextsMark = "# Jingle Cart: the texts on the screenshot ";
// Far more than the texts of any frame.
constexpr size_t kLargestOwnTexts = 16u << 20;

// Why `path` may not be replaced, or empty when it may: a link or anything but a regular file
// never is; with `own` set, only a file `own` accepts is (read up to `largest` bytes).
std::string overwriteProblem(const std::string& path, bool (*own)(std::string_view), size_t largest,
                             const char* ownName) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return {};
        return "it cannot be examined (" + files::errnoText(errno) + ")";
    }
    if (S_ISLNK(st.st_mode)) return "it is a link, which a screenshot does not replace";
    if (!S_ISREG(st.st_mode)) return "it is not a regular file";
    if (!own) return {};
    files::ReadResult old = files::readRegularFile(path, largest);
    if (old.kind != files::ReadResult::Kind::Read || !own(old.bytes))
        return std::string("it is not ") + ownName + " this game wrote, so it is not replaced";
    return {};
}

std::string sameFolderAndName(const std::filesystem::path& p) {
    std::error_code ec;
    const std::filesystem::path folder =
        std::filesystem::weakly_canonical(std::filesystem::absolute(p, ec).parent_path(), ec);
    return (folder / p.filename()).string();
}

}  // namespace

Bitmap readFramebuffer(glm::ivec2 size) {
    Bitmap image(size.x, size.y);
    if (image.empty()) return image;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<uint8_t> bottomUp(image.rgba.size());
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const size_t row = static_cast<size_t>(size.x) * 4;
    for (int y = 0; y < size.y; ++y)
        std::memcpy(&image.rgba[static_cast<size_t>(y) * row], &bottomUp[static_cast<size_t>(size.y - 1 - y) * row],
                    row);
    // The window has no use for alpha; a PNG with holes in it would look broken.
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

std::string encodePng(const Bitmap& image) {
    if (image.empty()) return {};
    int length = 0;
    unsigned char* png =
        stbi_write_png_to_mem(image.rgba.data(), image.width * 4, image.width, image.height, 4, &length);
    if (!png) return {};
    std::string bytes(reinterpret_cast<const char*>(png), static_cast<size_t>(length));
    std::free(png);
    if (bytes.size() < kAfterHeader) return {};
    bytes.insert(kAfterHeader, markChunk());
    return bytes;
}

bool isOwnPng(std::string_view bytes) {
    return bytes.substr(0, kSignature.size()) == kSignature &&
           bytes.substr(kAfterHeader, markChunk().size()) == markChunk();
}

bool writePng(const std::string& path, const Bitmap& image, std::string* error, PngOverwrite overwrite) {
    std::string problem;
    const std::string bytes = encodePng(image);
    if (image.empty()) {
        problem = "empty image";
    } else if (bytes.empty()) {
        problem = "cannot encode the screenshot " + path;
    } else {
        problem = overwriteProblem(path, overwrite == PngOverwrite::OnlyOwnPng ? isOwnPng : nullptr, kLargestOwnPng,
                                   "a screenshot");
        if (problem.empty()) problem = files::replaceAtomically(path, bytes);
        if (!problem.empty()) problem = "cannot write the screenshot " + path + ": " + problem;
    }
    if (!problem.empty() && error) *error = problem;
    return problem.empty();
}

std::string screenshotTextsOf(const std::string& png, const std::vector<std::string>& texts) {
    std::string words(kTextsMark);
    for (char c : std::filesystem::path(png).filename().string()) words += c == '\n' || c == '\r' ? ' ' : c;
    words += '\n';
    for (const std::string& t : texts) {
        for (char c : t) words += c == '\n' ? ' ' : c;
        words += '\n';
    }
    return words;
}

bool isOwnScreenshotTexts(std::string_view bytes) { return bytes.substr(0, kTextsMark.size()) == kTextsMark; }

std::string screenshotTextsProblem(const std::string& png) {
    const std::string path = png + ".txt";
    std::string problem = overwriteProblem(path, isOwnScreenshotTexts, kLargestOwnTexts, "a screenshot's text");
    if (problem.find("this game wrote") != std::string::npos &&
        overwriteProblem(png, isOwnPng, kLargestOwnPng, "").empty()) {
        struct stat st {};
        if (::lstat(png.c_str(), &st) == 0) problem.clear();  // beside a screenshot this game wrote
    }
    if (!problem.empty()) problem = "cannot write " + path + ": " + problem;
    return problem;
}

bool writeScreenshotTexts(const std::string& png, const std::vector<std::string>& texts, std::string* error) {
    const std::string path = png + ".txt";
    std::string problem = screenshotTextsProblem(png);
    if (problem.empty()) {
        problem = files::replaceAtomically(path, screenshotTextsOf(png, texts));
        if (!problem.empty()) problem = "cannot write " + path + ": " + problem;
    }
    if (!problem.empty() && error) *error = problem;
    return problem.empty();
}

std::string gameFileProblem(const std::string& path, const std::vector<std::filesystem::path>& gameFiles) {
    const std::string png = sameFolderAndName(path), txt = sameFolderAndName(path + ".txt");
    for (const std::filesystem::path& f : gameFiles) {
        const std::string own = sameFolderAndName(f);
        if (own == png || own == txt)
            return "cannot write the screenshot " + path + ": " + f.string() +
                   " is one of the game's own files, which a screenshot never replaces";
    }
    return {};
}

}  // namespace jc
