#include <gtest/gtest.h>

#include <vector>

#include "app/window/Mesh.h"

namespace {

using secondgear::window::Mesh;

struct Picture {
    int w, h;
    std::vector<uint8_t> px;
    Picture(int w_, int h_) : w(w_), h(h_), px(static_cast<size_t>(w_) * h_ * 4) {}
    const uint8_t* At(int x, int y) const { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
};

TEST(Mesh, QuadsSharingAnEdgeCoverEachPixelOnceAndTranslucentOnesBlend) {
    Mesh mesh;
    mesh.Reset({0, 0, 255, 255});
    // Two halves of a slanted band meeting on a diagonal, each drawn translucent:
    // a pixel covered twice would come out darker, a gap stays blue.
    mesh.AddQuad({{2, 2}, {10, 2}, {6, 12}, {2, 12}}, {255, 0, 0, 128});
    mesh.AddQuad({{10, 2}, {18, 2}, {18, 12}, {6, 12}}, {255, 0, 0, 128});
    mesh.AddQuad({{-50, 14}, {500, 14}, {500, 16}, {-50, 16}}, {0, 255, 0, 255});  // clipped to the picture
    Picture pic(20, 18);
    secondgear::window::Rasterize(mesh, pic.px.data(), pic.w * 4, pic.w, pic.h);
    for (int y = 2; y < 12; ++y)
        for (int x = 2; x < 18; ++x) {
            SCOPED_TRACE(::testing::Message() << x << "," << y);
            const uint8_t* p = pic.At(x, y);
            EXPECT_EQ(p[0], 128);
            EXPECT_EQ(p[2], 127);
        }
    EXPECT_EQ(pic.At(1, 5)[2], 255);    // outside: the clear colour
    EXPECT_EQ(pic.At(18, 5)[0], 0);     // the right edge is not filled
    EXPECT_EQ(pic.At(0, 14)[1], 255);
    EXPECT_EQ(pic.At(19, 15)[1], 255);
    EXPECT_EQ(pic.At(5, 16)[1], 0);
}

}  // namespace
