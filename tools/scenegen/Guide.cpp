#include "tools/scenegen/Guide.h"

#include <cmath>

#include "tools/scenegen/Picture.h"

namespace scenegen {

namespace {

const std::string kFolder = "Textures/Guide/";

std::string Pic(const std::string& name) { return Asset(kFolder + name); }

constexpr int kUpperLeft = 0;
constexpr int kUiLayer = 5;
// Over every layer of the screens, the coin bar's included.
constexpr int kGuideSortingOrder = 2000;

// A hand pointing up with its index finger, its tip at the top of the picture
// kHandTipX across (the hand's pivot): three folded fingers to its right, the
// thumb across the palm.
constexpr float kHandTipX = 44.0f / 128;

Picture Hand() {
    const int s = 4;  // drawn large, shrunk for smooth edges
    Picture p(128 * s, 128 * s);
    const Rgba skin = Hex(0xffd2a8), outline = Hex(0x6d3b1f), cuff = Hex(0x2e86de);
    auto shape = [&](float g, Rgba c) {
        p.Line(44 * s, 12 * s, 44 * s, 72 * s, (20 + g) * s, c);  // index finger
        for (int i = 0; i < 3; ++i)                                  // folded fingers
            p.Line((62 + i * 15) * s, 62 * s, (62 + i * 15) * s, 70 * s, (15 + g) * s, c);
        p.Rounded(static_cast<int>((32 - g / 2) * s), static_cast<int>((62 - g / 2) * s),
                  static_cast<int>((70 + g) * s), static_cast<int>((44 + g) * s), 18 * s, c);  // palm
    };
    shape(8, outline);
    shape(0, skin);
    p.Line(40 * s, 90 * s, 74 * s, 80 * s, 14 * s, outline);  // thumb across the palm
    p.Line(40 * s, 90 * s, 74 * s, 80 * s, 8 * s, skin);
    p.Rounded(36 * s, 108 * s, 62 * s, 16 * s, 6 * s, cuff);
    return p.Shrunk(s);
}

Picture DialogBox() {
    Picture p(200, 80);
    p.Rounded(0, 0, 200, 80, 22, Hex(0xff9f1a));
    p.Rounded(5, 5, 190, 70, 18, Hex(0xfffaf0));
    return p;
}

// A small triangle pointing down: the line is complete, a tap goes on.
Picture Marker() {
    const int s = 4;
    Picture p(40 * s, 40 * s);
    p.Polygon({{6.0f * s, 10.0f * s}, {34.0f * s, 10.0f * s}, {20.0f * s, 32.0f * s}}, Hex(0xff9f1a));
    return p.Shrunk(s);
}

// The mascot: a garage hand in a cap and overalls.
Picture Mascot() {
    const int s = 2;
    Picture p(300 * s, 360 * s);
    const Rgba skin = Hex(0xffd2a8), dark = Hex(0x2d3436), cap = Hex(0xe74c3c), overalls = Hex(0x2e86de);
    p.Rounded(60 * s, 200 * s, 180 * s, 160 * s, 50 * s, overalls);        // body
    p.Rounded(120 * s, 200 * s, 60 * s, 70 * s, 10 * s, Hex(0xffffff));     // shirt
    p.Disc(150 * s, 140 * s, 86 * s, dark);                                // head outline
    p.Disc(150 * s, 140 * s, 80 * s, skin);
    p.Rounded(66 * s, 44 * s, 168 * s, 56 * s, 28 * s, cap);               // cap
    p.Fill(150 * s, 84 * s, 110 * s, 16 * s, cap);                         // peak
    p.Disc(120 * s, 140 * s, 10 * s, dark);                                // eyes
    p.Disc(180 * s, 140 * s, 10 * s, dark);
    p.Line(122 * s, 182 * s, 150 * s, 196 * s, 8 * s, dark);               // smile
    p.Line(150 * s, 196 * s, 178 * s, 182 * s, 8 * s, dark);
    p.Disc(100 * s, 170 * s, 12 * s, Hex(0xff9aa2));                      // cheeks
    p.Disc(200 * s, 170 * s, 12 * s, Hex(0xff9aa2));
    return p.Shrunk(s);
}

}  // namespace

void GuideObject(Node& guideRoot, const std::string& cameraId) {
    Node& guide = guideRoot.Child("VoGuidManager");
    guide.Add("VoGuidManager");
    guide.Add("VoGuidStageManager");

    Node& canvas = guide.Child("GuidCanvas").Id("guideCanvas").Rect(1080, 1920);
    canvas.tag = "UICanvas";
    canvas.active = false;  // shown while a stage runs
    canvas.Add("UI.Canvas").F("renderMode", Int(1)).F("sortingOrder", Int(kGuideSortingOrder));
    canvas.Add("UI.CanvasScaler")
        .F("uiScaleMode", Int(1))
        .F("referenceResolution", "(1080, 1920)")
        .F("screenMatchMode", Int(1));
    canvas.Add("UI.GraphicRaycaster");

    // Under everything else on the canvas: it catches every tap while it is on.
    Node& blocker = canvas.Child("EventPermeate").Stretch();
    blocker.Add("UI.Image").F("color", Color({0, 0, 0, 0})).F("raycastTarget", Bool(true));
    blocker.Add("VoEventPermeate", "guideBlocker");

    Node& box = canvas.Child("DialogGroup").Id("guideDialogGroup").Rect(1000, 300, 0, -740);
    box.Add("UI.Image").F("sprite", Pic("dialog")).F("raycastTarget", Bool(false));
    Node& text = box.Child("DialogText").Rect(880, 220, 60, -10);
    text.Add("UI.Text")
        .F("color", Color(Rgb(0x2d3436)))
        .F("text", Str(""))
        .F("fontSize", Int(44))
        .F("alignment", Int(kUpperLeft))
        .F("horizontalOverflow", Int(0))
        .F("verticalOverflow", Int(1));
    text.Add("VoGuidDialog", "guideDialog");
    Node& done = box.Child("DialogComplete").Id("guideDialogComplete").Rect(40, 40, 450, -115);
    done.Add("UI.Image").F("sprite", Pic("marker")).F("raycastTarget", Bool(false));

    Node& mascot = canvas.Child("Mascot").Id("guideMascot").Rect(300, 360, -360, -430);
    mascot.Add("UI.SkeletonGraphic")
        .F("skeletonData", Pic("mascot"))
        .F("startingAnimation", Str("weixiao"))
        .F("startingLoop", Bool(true))
        .F("raycastTarget", Bool(false));
    mascot.Add("Tools.VoGuid.Scripts.VoGuidAnimator", "guideMascotAnimator");
    Node& look = mascot.Child("Picture").Stretch();
    look.Add("UI.Image").F("sprite", Pic("mascot")).F("raycastTarget", Bool(false));

    // The tip of the finger is the hand's point.
    Node& hand = canvas.Child("Hand").Id("guideHand").Rect(120, 120);
    hand.layout.pivotX = kHandTipX;
    hand.layout.pivotY = 1;
    hand.Add("UI.Image").F("sprite", Pic("hand")).F("raycastTarget", Bool(false));
    hand.Add("VoGuidHand", "guideHandWidget");

    Node& arrow = canvas.Child("SceneArrow").Rect(10, 10);
    arrow.Add("VoGuidSceneArrow", "guideSceneArrow")
        .F("hand", RefTo("guideHandWidget"))
        .F("sceneCamera", RefTo(cameraId));

    guide.comps.front()
        .F("camera", RefTo(cameraId))
        .F("Animator", RefTo("guideMascotAnimator"))
        .F("Dialog", RefTo("guideDialog"))
        .F("GuidCanvas", RefTo("guideCanvas"))
        .F("DialogGroup", RefTo("guideDialogGroup"))
        .F("DialogComplete", RefTo("guideDialogComplete"))
        .F("Hand", RefTo("guideHandWidget"))
        .F("SceneArrow", RefTo("guideSceneArrow"))
        .F("EventPermeate", RefTo("guideBlocker"));
    canvas.SetLayerDeep(kUiLayer);
}

void GuideContent(Files& out) {
    const std::string dir = "content/resources/" + kFolder;
    out[dir + "hand.png"] = Hand().Png();
    out[dir + "dialog.png"] = DialogBox().Png();
    out[dir + "marker.png"] = Marker().Png();
    out[dir + "mascot.png"] = Mascot().Png();
    // The mascot's poses, as the step rows name them.
    out[dir + "mascot.skel"] =
        "{\"clips\": {\"weixiao\": 2.0, \"jiayou\": 1.2, \"kunao\": 1.2, \"paishou\": 1.0, \"zan\": 1.2}}\n";
}

}  // namespace scenegen
