#pragma once
// Small pictures drawn in code and written as PNG files: flat shapes and a
// blocky built-in font, enough for legible placeholder icons.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace scenegen {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

// Colours as 0xRRGGBB.
Rgba Hex(uint32_t rgb, uint8_t alpha = 255);

class Picture {
public:
    Picture(int width, int height, Rgba fill = {0, 0, 0, 0});

    int width() const { return w_; }
    int height() const { return h_; }

    // Rectangles from the top-left corner, clipped to the picture.
    void Fill(int x, int y, int w, int h, Rgba c);
    // A rectangle with corners rounded by radius r.
    void Rounded(int x, int y, int w, int h, int r, Rgba c);
    void Disc(int cx, int cy, int r, Rgba c);
    void Ring(int cx, int cy, int r, int thickness, Rgba c);
    // A triangle pointing up, its base from x0 to x1 at row yBase, its tip at row yTip.
    void Roof(int x0, int x1, int yBase, int yTip, Rgba c);
    // A convex polygon (points in pixels, any winding).
    void Polygon(const std::vector<std::pair<float, float>>& points, Rgba c);
    // A stroke from (x0, y0) to (x1, y1), `width` thick, with round ends.
    void Line(float x0, float y0, float x1, float y1, float width, Rgba c);
    // The picture shrunk by a whole factor, each pixel the average of its block
    // (so shapes drawn at that factor come out with smooth edges).
    Picture Shrunk(int factor) const;
    // The rectangle from (x, y), w x h, of the picture.
    Picture Cropped(int x, int y, int w, int h) const;
    // Text in the built-in 5x7 font (digits, A-Z, a few signs; other characters
    // draw as blanks), each dot `scale` pixels, centred on cx.
    void Text(std::string_view text, int cx, int y, int scale, Rgba c);
    static int TextWidth(std::string_view text, int scale);

    // The PNG file (RGBA, deflate with fixed codes).
    std::string Png() const;

private:
    void Put(int x, int y, Rgba c);
    int w_, h_;
    std::vector<Rgba> px_;
};

}  // namespace scenegen
