#pragma once
// The one look of the screens: the palette and type sizes, named once, and the
// pictures of the shared pieces (icons, frames, buttons), drawn here in one flat
// style: a rounded tile or frame with a 4 px darker outline, a two-tone symbol,
// no text. Pictures are drawn at the size they are shown on the 1080 x 1920
// canvas, so their corners and outlines keep their width.
#include <cstdint>
#include <map>
#include <string>

namespace uigen::look {

// The palette (0xRRGGBB).
inline constexpr uint32_t kPaper = 0xF6F2EA;       // panel bodies
inline constexpr uint32_t kTitleBar = 0x2E5BBA;    // title bars, the dock's tiles
inline constexpr uint32_t kInk = 0x2B2B2B;         // text on paper
inline constexpr uint32_t kWhite = 0xFFFFFF;       // text on dark or coloured fills
inline constexpr uint32_t kPrimary = 0x3DAA62;     // affordable, claim, confirm
inline constexpr uint32_t kDisabled = 0xB5B5B5;    // not affordable, disabled
inline constexpr uint32_t kReward = 0x8A5CF5;      // a paid watch
inline constexpr uint32_t kWarning = 0xE0484D;     // warning, loss, wages
inline constexpr uint32_t kCoin = 0xF2B705;
inline constexpr uint32_t kDiamond = 0x35BFEF;
inline constexpr uint32_t kExperience = 0x7CC84A;
inline constexpr uint32_t kShade = 0x1B1F27;       // the translucent strips over the garage

// Type sizes on the reference canvas.
inline constexpr int kSmall = 28, kBody = 36, kTitle = 48, kHeadline = 64;

// The pop-up body's pieces: the caps' height and the middle's, in px.
inline constexpr int kPopupCap = 64, kPopupMiddle = 8;
// The margin of a pop-up body's picture round the body, for its shadow.
inline constexpr int kPopupShadow = 16;

// A template colour "(r, g, b, a)".
std::string Colour(uint32_t rgb, float alpha = 1);

enum class Icon {
    Settings, Market, Workshop, Cards, Garage, Rewards, Statistics, Build, Map, Talents, Tasks,
    Coin, Diamond, Car, Portrait, Double, GroupBuy, RichVisitor, Star, StarEmpty, Lock, Play, Close
};

enum class Frame {
    Popup,     // a pop-up's body: paper, 24 px corners, a soft shadow
    // The same in three pieces for a body of any height: the top and bottom
    // (kPopupCap high) and the middle (kPopupMiddle high), stretched between them.
    PopupTop, PopupMiddle, PopupBottom,
    TitleBar,  // blue, its top corners rounded
    Chip,      // a pill of paper (the currency chips)
    Row,       // a list row
    Primary, Disabled, RewardButton,  // buttons; the reward one carries a play triangle
    Badge,     // a small green pill (levels, "MAX")
    RedDot,    // the notification dot
    Neutral,   // an empty picture slot
    Track,     // the groove of a bar
    Strip,     // a translucent strip over the garage (the task bar)
};

// The pictures the templates use, by resource path (without ".png").
class Pictures {
public:
    // An icon tile `size` px square.
    std::string Of(Icon icon, int size);
    std::string Of(Frame frame, int width, int height);
    // Repository-relative file -> PNG bytes.
    const std::map<std::string, std::string>& Files() const { return files_; }
    static const std::string& Folder();  // repository-relative, ends in "/"

private:
    std::map<std::string, std::string> files_;
};

}  // namespace uigen::look
