/*
 * Draws flat shapes and dot-matrix text into a row-major buffer of RGBA pixels, and encodes that
 * buffer as PNG bytes with its own checksum and deflate code. Shape calls end in Put, which clips
 * to the picture and blends: Roof and Text get there through Fill, and Line through Polygon and
 * Disc. Shrunk and Cropped build a new picture and leave the source as it was. Png lays the rows
 * out as raw bytes, Zlib packs them, and Chunk frames the result with a length and a checksum.
 */
#include "tools/scenegen/Picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace scenegen {

namespace {

// 5x7 glyphs, one text of five dots per row, '#' set.
struct Glyph {
    // The key Find compares with. The rows below it run from top to bottom, and each must hold at
    // least five characters because Text reads columns 0 to 4 unchecked.
    char c;
    std::array<const char*, 7> rows;
};

constexpr Glyph kFont[] = {
    {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
    {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
    {'3', {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "}},
    {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
    {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
    {'6', {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "}},
    {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
    {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
    {'9', {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "}},
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "}},
    {'D', {"###  ", "#  # ", "#   #", "#   #", "#   #", "#  # ", "###  "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
    {'G', {" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"}},
    {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'I', {" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'J', {"  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "}},
    {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
    {'N', {"#   #", "#   #", "##  #", "# # #", "#  ##", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'Q', {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
    {'W', {"#   #", "#   #", "#   #", "# # #", "# # #", "# # #", " # # "}},
    {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
    {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'Z', {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"}},
    {'-', {"     ", "     ", "     ", "#####", "     ", "     ", "     "}},
    {'+', {"     ", "  #  ", "  #  ", "#####", "  #  ", "  #  ", "     "}},
    {'%', {"##   ", "##  #", "   # ", "  #  ", " #   ", "#  ##", "   ##"}},
    {'.', {"     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "}},
    {'/', {"     ", "    #", "   # ", "  #  ", " #   ", "#    ", "     "}},
    {'x', {"     ", "     ", "#   #", " # # ", "  #  ", " # # ", "#   #"}},
};

// Small letters share the capitals' glyphs, so 'b' finds 'B'. The small x is exempt because the
// font has a lower one of its own, as in "2x". Null means no glyph, which Text shows as an empty
// cell.
const Glyph* Find(char c) {
    if (c >= 'a' && c <= 'z' && c != 'x') c = static_cast<char>(c - 'a' + 'A');
    for (const auto& g : kFont)
        if (g.c == c) return &g;
    return nullptr;
}

// ---- PNG ----

uint32_t Crc32(const std::string& data, size_t from) {
    // Built once, on the first call, and shared by later ones: entry n is the effect of shifting
    // the byte n through the checksum.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            // Shifts out one bit and folds in the bit-reversed CRC-32 polynomial when that bit was
            // set. For n = 128, seven plain shifts leave 1 and the eighth step gives 0xEDB88320.
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // PNG wants the register to start as all ones and to be inverted at the end, so leading zero
    // bytes change the result too.
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = from; i < data.size(); ++i) c = table[(c ^ static_cast<uint8_t>(data[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Highest byte first, the order PNG and the zlib checksum use: 0x01020304 becomes the bytes 1, 2,
// 3, 4.
void Be32(std::string& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out += static_cast<char>((v >> s) & 0xFF);
}

// The length counts the data alone, while the checksum covers type and data. That is why the start
// is noted after the length has been written. The type must be four characters long.
void Chunk(std::string& png, const char* type, const std::string& data) {
    Be32(png, static_cast<uint32_t>(data.size()));
    const size_t start = png.size();
    png += type;
    png += data;
    Be32(png, Crc32(png, start));
}

// Packs bits into bytes from the low end up, as deflate expects. Between calls used_ is 0 to 7,
// and the bits of acc_ above it are zero, so new bits can simply be or-ed in.
class BitWriter {
public:
    void Bits(uint32_t value, int count) {  // least significant bit first
        for (int i = 0; i < count; ++i) {
            acc_ |= ((value >> i) & 1u) << used_;
            if (++used_ == 8) Flush();
        }
    }
    // The reverse of the order in Bits: Code(6, 3) sends 1, 1, 0 where Bits(6, 3) sends 0, 1, 1. A
    // decoder walks a Huffman code from its top bit, so the two can't be swapped.
    void Code(uint32_t code, int length) {  // Huffman codes go most significant bit first
        for (int i = length - 1; i >= 0; --i) Bits((code >> i) & 1u, 1);
    }
    // Pads a partly filled last byte with zero bits and moves the bytes out, so it is the last
    // call on a writer.
    std::string Done() {
        if (used_) Flush();
        return std::move(out_);
    }

private:
    void Flush() {
        out_ += static_cast<char>(acc_);
        acc_ = 0;
        used_ = 0;
    }
    std::string out_;
    uint32_t acc_ = 0;
    int used_ = 0;
};

// Computes the code from the symbol, since the fixed deflate codes are consecutive within each
// range. The byte 65 becomes 0x71 in 8 bits, and the end mark 256 becomes seven zero bits. Match
// sends its length symbols through here as well.
void Literal(BitWriter& w, int sym) {
    if (sym < 144) w.Code(0x30 + sym, 8);
    else if (sym < 256) w.Code(0x190 + sym - 144, 9);
    else if (sym < 280) w.Code(sym - 256, 7);
    else w.Code(0xC0 + sym - 280, 8);
}

// Entry i belongs to length symbol 257 + i: the shortest length it stands for. The table below
// gives how many extra bits pick a length above that.
constexpr int kLenBase[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int kLenExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// The same scheme for distances, where the index itself is the code.
constexpr int kDistBase[] = {1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769,
                             1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr int kDistExtra[] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Needs a length of 3 to 258 and a distance of 1 to 32768; anything smaller would run the searches
// off the front of the tables. For length 20 and distance 6, li is 12 (base 19), giving symbol 269
// and the extra value 1 in two bits; di is 4 (base 5), with the extra value 1 in one bit.
void Match(BitWriter& w, int length, int distance) {
    // Searching down from the top lets 258 take its own last entry, which has no extra bits,
    // before the entry for 227 is reached.
    int li = 28;
    while (kLenBase[li] > length) --li;
    Literal(w, 257 + li);
    w.Bits(static_cast<uint32_t>(length - kLenBase[li]), kLenExtra[li]);
    int di = 29;
    while (kDistBase[di] > distance) --di;
    // With the fixed codes a distance code is a plain 5-bit number, but it still goes high bit
    // first, unlike the extra bits after it.
    w.Code(static_cast<uint32_t>(di), 5);
    w.Bits(static_cast<uint32_t>(distance - kDistBase[di]), kDistExtra[di]);
}

// A zlib stream of one block with the fixed codes; matches are tried only at a
// few distances (the same byte, the same pixel, the row above), which is all that
// flat pictures need.
std::string Zlib(const std::string& raw, int stride) {
    BitWriter w;
    w.Bits(1, 1);  // last block
    w.Bits(1, 2);  // fixed codes
    // One byte back, one RGBA pixel back, and one row back. The stride counts the filter byte, so
    // it lands on the same column of the row above.
    const int dists[] = {1, 4, stride};
    size_t i = 0;
    while (i < raw.size()) {
        int bestLen = 0, bestDist = 0;
        for (int d : dists) {
            // A match can't reach back before the start of the data or beyond deflate's 32768-byte
            // window. Rows wider than 8191 pixels therefore go without the row-above match.
            if (d <= 0 || static_cast<size_t>(d) > i || d > 32768) continue;
            int len = 0;
            // The source may overlap the bytes being matched, because a decoder copies one byte at
            // a time. A run of 100 equal bytes can become one literal and a match of length 99 at
            // distance 1.
            while (len < 258 && i + static_cast<size_t>(len) < raw.size() &&
                   raw[i + static_cast<size_t>(len)] == raw[i + static_cast<size_t>(len) - static_cast<size_t>(d)])
                ++len;
            // On a tie the earlier distance in the list stays, and a short distance needs fewer
            // extra bits.
            if (len > bestLen) {
                bestLen = len;
                bestDist = d;
            }
        }
        // Deflate has no code for matches shorter than 3, so those bytes go out as literals.
        if (bestLen >= 3) {
            Match(w, bestLen, bestDist);
            i += static_cast<size_t>(bestLen);
        } else {
            Literal(w, static_cast<uint8_t>(raw[i]));
            ++i;
        }
    }
    // The end-of-block symbol; without it a decoder would read on into the checksum.
    Literal(w, 256);
    // The zlib header: deflate with a 32K window. Read as one 16-bit number it must divide by 31,
    // and 0x7801 is 31 * 991.
    std::string out = "\x78\x01";
    out += w.Done();
    // Adler-32 over the unpacked bytes. Both sums stay below 65521, so b fits the upper half of
    // the result. The single byte 97 gives a = b = 98, or 0x00620062.
    uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    Be32(out, (b << 16) | a);
    return out;
}

}  // namespace

// The casts keep the low eight bits of each shifted value, so 0x336699 splits into 0x33, 0x66 and
// 0x99 and bits above the 24th are dropped.
Rgba Hex(uint32_t rgb, uint8_t alpha) {
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), alpha};
}

// Pixel (x, y) lives at y * w_ + x throughout. Sizes must not be negative, and their product has
// to fit an int because it is multiplied as one.
Picture::Picture(int width, int height, Rgba fill) : w_(width), h_(height), px_(static_cast<size_t>(width * height), fill) {}

// Pixels outside the picture are dropped here, which lets the shapes run over the edge without
// checks of their own.
void Picture::Put(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    Rgba& d = px_[static_cast<size_t>(y * w_ + x)];
    // An opaque colour hides what was there, and an empty pixel has no colour worth mixing in;
    // blending with it would darken the edges of translucent shapes on a clear picture.
    if (c.a == 255 || d.a == 0) {
        d = c;
        return;
    }
    // Straight alpha over what is there.
    const int a = c.a, inv = 255 - a;
    d.r = static_cast<uint8_t>((c.r * a + d.r * inv) / 255);
    d.g = static_cast<uint8_t>((c.g * a + d.g * inv) / 255);
    d.b = static_cast<uint8_t>((c.b * a + d.b * inv) / 255);
    d.a = static_cast<uint8_t>(std::min(255, a + d.a * inv / 255));
}

// The loop bounds are clamped first, so a huge rectangle costs no more than its visible part. With
// x = -3 and w = 5, columns 0 and 1 are painted; a zero or negative size paints nothing.
void Picture::Fill(int x, int y, int w, int h, Rgba c) {
    for (int j = std::max(0, y); j < std::min(h_, y + h); ++j)
        for (int i = std::max(0, x); i < std::min(w_, x + w); ++i) Put(i, j, c);
}

void Picture::Rounded(int x, int y, int w, int h, int r, Rgba c) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            // How far the pixel lies inside a corner's band, 0 between the bands. For w = 10 and r
            // = 3, columns 0, 1, 2 give 3, 2, 1 and columns 7, 8, 9 give 1, 2, 3. On straight
            // edges one distance is 0, so the circle test passes; the outermost corner has 9 + 9 >
            // 9 and stays empty.
            const int dx = i < r ? r - i : (i >= w - r ? i - (w - r - 1) : 0);
            const int dy = j < r ? r - j : (j >= h - r ? j - (h - r - 1) : 0);
            if (dx * dx + dy * dy <= r * r) Put(x + i, y + j, c);
        }
}

// Spans 2r + 1 pixels across, so radius 0 still paints one pixel, which keeps the ends of thin
// lines visible.
void Picture::Disc(int cx, int cy, int r, Rgba c) {
    for (int j = -r; j <= r; ++j)
        for (int i = -r; i <= r; ++i)
            if (i * i + j * j <= r * r) Put(cx + i, cy + j, c);
}

// Painted in one pass over the square, so a translucent colour blends once per pixel. With r = 5
// and t = 2 the inner limit is 9, so pixels 4 and 5 along an axis are painted. Keep t no larger
// than r, since the square would open a hole again.
void Picture::Ring(int cx, int cy, int r, int t, Rgba c) {
    const int inner = (r - t) * (r - t);
    for (int j = -r; j <= r; ++j)
        for (int i = -r; i <= r; ++i) {
            const int d = i * i + j * j;
            if (d <= r * r && d > inner) Put(cx + i, cy + j, c);
        }
}

void Picture::Roof(int x0, int x1, int yBase, int yTip, Rgba c) {
    const int rows = yBase - yTip;
    for (int j = 0; j <= rows; ++j) {
        // Half the row's width, growing from 0 at the tip. From x0 = 0 to x1 = 10 over 5 rows, row
        // 1 is 3 pixels wide and row 5 is 11. The max avoids dividing by zero when tip and base
        // share a row.
        const int half = (x1 - x0) * j / (2 * std::max(1, rows));
        const int mid = (x0 + x1) / 2;
        Fill(mid - half, yTip + j, 2 * half + 1, 1, c);
    }
}

// Each row is filled from its leftmost to its rightmost edge crossing. That needs no sorting and
// ignores winding, but a dent in the outline would be filled in, hence the convex shape asked for.
void Picture::Polygon(const std::vector<std::pair<float, float>>& pts, Rgba c) {
    if (pts.size() < 3) return;
    float top = pts[0].second, bottom = pts[0].second;
    for (const auto& p : pts) {
        top = std::min(top, p.second);
        bottom = std::max(bottom, p.second);
    }
    for (int y = std::max(0, static_cast<int>(std::floor(top))); y <= std::min(h_ - 1, static_cast<int>(std::ceil(bottom))); ++y) {
        // Edges are sampled at the middle of the pixel row.
        const float sy = static_cast<float>(y) + 0.5f;
        // A row that no edge crosses keeps lo above hi, so the painting loop below doesn't run.
        float lo = 1e9f, hi = -1e9f;
        for (size_t i = 0; i < pts.size(); ++i) {
            const auto& a = pts[i];
            const auto& b = pts[(i + 1) % pts.size()];
            // One end counts and the other doesn't, so a corner on the sample line isn't taken as
            // an end of both edges going through it. A level edge fails both tests, which keeps
            // the division below from hitting zero.
            if ((a.second <= sy && b.second > sy) || (b.second <= sy && a.second > sy)) {
                const float x = a.first + (sy - a.second) / (b.second - a.second) * (b.first - a.first);
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
        }
        // The right end is left out: a span from 2.3 to 5.6 paints columns 2 to 5. Polygons that
        // share an upright edge thus meet without overlapping.
        for (int x = std::max(0, static_cast<int>(std::lround(lo))); x < std::min(w_, static_cast<int>(std::lround(hi))); ++x)
            Put(x, y, c);
    }
}

void Picture::Line(float x0, float y0, float x1, float y1, float width, Rgba c) {
    const float dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy);
    const int r = static_cast<int>(std::lround(width / 2));
    // Two equal ends give no direction to divide by; the discs alone then draw a dot.
    if (len > 0) {
        // The stroke's normal, scaled to half the width. A line from (0, 0) to (10, 0) of width 4
        // gets an offset of 2 in y, so the body runs from -2 to 2.
        const float nx = -dy / len * width / 2, ny = dx / len * width / 2;
        Polygon({{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}}, c);
    }
    Disc(static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)), r, c);
    Disc(static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1)), r, c);
}

// The factor must be at least 1. Columns and rows that don't fill a block are dropped: 10 pixels
// at factor 4 become 2. The int sums hold up to a factor of 181.
Picture Picture::Shrunk(int f) const {
    Picture out(w_ / f, h_ / f);
    const int n = f * f;
    for (int y = 0; y < out.h_; ++y)
        for (int x = 0; x < out.w_; ++x) {
            // Colours weighted by their alpha, so transparent pixels add no colour.
            int r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < f; ++j)
                for (int i = 0; i < f; ++i) {
                    const Rgba& p = px_[static_cast<size_t>((y * f + j) * w_ + x * f + i)];
                    r += p.r * p.a;
                    g += p.g * p.a;
                    b += p.b * p.a;
                    a += p.a;
                }
            Rgba& d = out.px_[static_cast<size_t>(y * out.w_ + x)];
            // Dividing by the summed alpha undoes the weighting. One opaque red pixel and three
            // clear ones give full red with alpha (255 + 2) / 4 = 64. A wholly clear block skips
            // this and stays transparent.
            if (a > 0) d = {static_cast<uint8_t>(r / a), static_cast<uint8_t>(g / a), static_cast<uint8_t>(b / a),
                            static_cast<uint8_t>((a + n / 2) / n)};
        }
    return out;
}

// The rectangle may reach outside the picture; those pixels stay transparent. The others are
// copied as they are, with no blending.
Picture Picture::Cropped(int x, int y, int w, int h) const {
    Picture out(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (x + i >= 0 && y + j >= 0 && x + i < w_ && y + j < h_)
                out.px_[static_cast<size_t>(j * w + i)] = px_[static_cast<size_t>((y + j) * w_ + x + i)];
    return out;
}

// Each character takes five dots and a gap of one, and the last gap is taken off: two characters
// at scale 2 give 24 - 2 = 22. Bytes are counted, so a multi-byte UTF-8 character takes several
// cells.
int Picture::TextWidth(std::string_view text, int scale) {
    return text.empty() ? 0 : static_cast<int>(text.size()) * 6 * scale - scale;
}

void Picture::Text(std::string_view text, int cx, int y, int scale, Rgba c) {
    int x = cx - TextWidth(text, scale) / 2;
    for (char ch : text) {
        if (const Glyph* g = Find(ch))
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (g->rows[static_cast<size_t>(row)][col] == '#') Fill(x + col * scale, y + row * scale, scale, scale, c);
        // Advances for characters without a glyph too, which keeps the drawn text in step with
        // TextWidth and so centred.
        x += 6 * scale;
    }
}

std::string Picture::Png() const {
    std::string raw;
    raw.reserve(static_cast<size_t>(h_ * (w_ * 4 + 1)));
    for (int y = 0; y < h_; ++y) {
        // PNG puts a filter byte before each row, which is where the + 1 in the row size comes
        // from.
        raw += '\0';  // no filter
        for (int x = 0; x < w_; ++x) {
            const Rgba& p = px_[static_cast<size_t>(y * w_ + x)];
            raw += static_cast<char>(p.r);
            raw += static_cast<char>(p.g);
            raw += static_cast<char>(p.b);
            raw += static_cast<char>(p.a);
        }
    }
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string ihdr;
    Be32(ihdr, static_cast<uint32_t>(w_));
    Be32(ihdr, static_cast<uint32_t>(h_));
    // The length is given because a plain literal would end at its first zero byte, leaving two of
    // the five.
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter choice, no interlace
    Chunk(png, "IHDR", ihdr);
    // The stride must equal the row size built above, or the row-above matches would look at the
    // wrong column.
    Chunk(png, "IDAT", Zlib(raw, w_ * 4 + 1));
    Chunk(png, "IEND", "");
    return png;
}

}  // namespace scenegen
