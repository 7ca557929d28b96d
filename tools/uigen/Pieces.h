#pragma once
// The shared pieces every panel is made of, in the one look (tools/uigen/Look.h):
// the pop-up frame with its title and close button, the list row, the primary,
// disabled and reward buttons, the badge, the red dot and the currency chip; and
// the two screens always on show, the coin bar and the main screen.
//
// Labels are text ids of the text table (a TextMulLanguage puts the text in
// place); the texts a panel fills in (numbers, names) are left empty. No piece
// shows an object name.
#include <string>
#include <vector>

#include "tools/uigen/Look.h"
#include "tools/uigen/Node.h"

namespace uigen {

// Rows of the text table that the templates show (tools/content/texts.py, SCREEN).
namespace text {
inline constexpr int kSettings = 270001, kMarket = 270002, kWorkshop = 270003, kModels = 270004,
                     kGarage = 270005, kRewards = 270006, kStatistics = 270007;
inline constexpr int kGo = 270011, kClaim = 270012, kAllTasksDone = 270013, kGarageFull = 270014;
}  // namespace text

// Where a rectangle sits: its anchor in the parent (both corners at one point),
// its pivot, its offset from the anchor and its size.
struct At {
    V2 anchor{0.5f, 0.5f};
    V2 pivot{0.5f, 0.5f};
    V2 pos{0, 0};
    V2 size{100, 100};
};

class Pieces {
public:
    explicit Pieces(look::Pictures& pics) : pics_(pics) {}
    look::Pictures& pictures() { return pics_; }

    // An empty object at a place.
    Node Group(std::string name, const At& at);
    // A picture: an icon tile, or a frame of the rectangle's size.
    Node Picture(std::string name, const At& at, look::Icon icon, bool raycast = false);
    Node Picture(std::string name, const At& at, look::Frame frame, bool raycast = false);
    // A label of the text table, on one line, centred unless told otherwise.
    Node Label(std::string name, const At& at, int textId, int fontSize, uint32_t colour, int alignment = 4);
    // A text the panel fills in (a number, a name); empty until then.
    Node Field(std::string name, const At& at, int fontSize, uint32_t colour, int alignment = 4);

    // Buttons with a label of the text table (about 480 x 120 in a pop-up).
    Node PrimaryButton(std::string name, const At& at, int textId);
    Node DisabledButton(std::string name, const At& at, int textId);
    // A paid watch: purple, a play mark at its left.
    Node RewardButton(std::string name, const At& at, int textId);
    // The round close button (88 px) at a pop-up's top right.
    Node CloseButton(std::string name, const At& at);
    // A round-cornered icon button with its label under it (the dock).
    Node IconButton(std::string name, const At& at, look::Icon icon, int textId);
    // An icon button without a label (the edges of the main screen).
    Node EdgeButton(std::string name, const At& at, look::Icon icon);
    // A small green pill with a text: a level, or "MAX" where the game shows it.
    Node Badge(std::string name, const At& at, const std::string& fieldName);
    // The notification dot (24 px), placed at the top right of its button, hidden.
    Node RedDot(std::string name);
    // A paper pill with a currency icon and its number field.
    Node CurrencyChip(std::string name, const At& at, look::Icon icon, const std::string& fieldName);
    // A list row: a thumbnail at the left, a name and a figure in the middle, the
    // action button at the right.
    Node ListRow(std::string name, V2 size, int buttonTextId);
    // A pop-up: the dimmed mask over the screen (tappable, for the panels that
    // close on it), the paper body of `size` centred, the blue title bar with the
    // title of the text table (0: a field the panel fills in), and the close
    // button (none when `closeName` is empty), a child of the root. The body's
    // content goes under "Panel/Body".
    Node PopupFrame(const std::string& rootName, const std::string& viewClass, int titleTextId,
                    const std::string& closeName, V2 size);

private:
    look::Pictures& pics_;
};

// The coin bar (`CoinUI`) and the main screen (`MainPanelUIQ`). `names` are the
// children the view's code finds by name; each must be made (the generator stops otherwise).
Node CoinBar(Pieces& p, const std::string& viewClass, const std::string& rootName, const std::vector<std::string>& names);
// The coins-only bar of the full-screen panels: the coin bar's coin chip, in its place.
Node CoinBarInside(Pieces& p, const std::string& viewClass, const std::string& rootName,
                   const std::vector<std::string>& names);
Node MainScreen(Pieces& p, const std::string& viewClass, const std::string& rootName,
                const std::vector<std::string>& names);

}  // namespace uigen
