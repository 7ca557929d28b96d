// contentcheck: checks that the scenes and resources hold everything the tables
// name: the objects at the tables' paths with their components and ids, the
// model templates, the car models and the pictures; that every template or
// resource a scene or template refers to exists; and what the start-up and the
// loading need of each scene (tools/scenecheck, as the game checks it at start).
//
// Every target of the guide's steps must be found as the game finds it, and no
// text may show an object name or a raw text id (see Reports.h).
//
//     contentcheck CONTENT_DIR            (the folder with config/, scenes/, resources/)
//     contentcheck --reports CONTENT_DIR  the guide's and the texts' checks as reports with their counts
//
// Prints one line per problem and exits 1 when there is any. The report prints
// one line per finding and exits 0.
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "engine/scene/SceneFile.h"
#include "engine/util/Log.h"
#include "tools/contentcheck/Paths.h"
#include "tools/contentcheck/Reports.h"
#include "tools/rowpak/Source.h"
#include "tools/scenecheck/SceneChecks.h"

namespace fs = std::filesystem;
using engine::ComponentSpec;
using engine::ObjectSpec;
using engine::Value;
using namespace RowPakSpace;

namespace {

// Holds the state of one run: the content folder, the number of problems and the files parsed so
// far. The checks report through Problem and carry on, so one run lists as much as it can, and
// main turns the count into the exit code. Checks that need a file go through Load and treat a
// null result as missing or malformed.
struct Checker {
    fs::path content;
    int problems = 0;
    // An empty optional records a file that could not be read or parsed, so it is not tried again.
    // Map nodes do not move when others are added, so the pointers that Load hands out stay valid
    // for the life of the Checker; ContentFiles relies on this when it collects many of them.
    std::map<std::string, std::optional<std::vector<ObjectSpec>>> parsed;  // by file

    void Problem(const std::string& what) {
        std::cout << "content: " << what << "\n";
        ++problems;
    }

    fs::path Resources() const { return content / "resources"; }

    // The trees of a scene or template file (none when missing or malformed).
    const std::vector<ObjectSpec>* Load(const fs::path& file) {
        // The key is the path as spelled by the caller, so the same file reached under two
        // spellings is parsed twice.
        const std::string key = file.string();
        auto it = parsed.find(key);
        if (it == parsed.end()) {
            std::optional<std::vector<ObjectSpec>> trees;
            std::ifstream in(file, std::ios::binary);
            if (in) {
                std::stringstream ss;
                ss << in.rdbuf();
                // Messages that the parser logs while this capture lives become problems. Since
                // this happens on the first load only, each is reported once however many checks
                // ask for the file. A file that cannot be opened gives no message here, so the
                // caller has to report the null result.
                engine::LogCapture log;
                trees = engine::SceneFile::Parse(ss.str(), key);
                for (const auto& e : log.Entries()) Problem(e.message);
            }
            it = parsed.emplace(key, std::move(trees)).first;
        }
        return it->second ? &*it->second : nullptr;
    }

    // The extension is appended to the text of the path, so a dot within a name is kept. One
    // existing file among the given extensions is enough.
    bool ResourceExists(const std::string& path, std::initializer_list<const char*> exts) const {
        for (const char* e : exts)
            if (fs::is_regular_file(Resources() / (path + e))) return true;
        return false;
    }

    // An object by name or "/" path, as the game's find does (first step anywhere, or at a root after "/").
    static const ObjectSpec* At(const std::vector<ObjectSpec>& roots, const std::string& path) {
        return contentcheck::FindPath(roots, path);
    }
    static const ObjectSpec* Child(const ObjectSpec& o, const std::string& name) {
        for (const auto& c : o.children)
            if (c.name == name) return &c;
        return nullptr;
    }
    static const ComponentSpec* Comp(const ObjectSpec& o, const std::string& type) {
        for (const auto& c : o.components)
            if (c.type == type) return &c;
        return nullptr;
    }
    static const Value* Field(const ComponentSpec& c, const std::string& name) {
        for (const auto& f : c.fields)
            if (f.name == name) return &f.value;
        return nullptr;
    }
    // An absent field, a value of another kind and a number that is not integral all count as a
    // mismatch, so a field left to its default is reported by NeedComponentWithId.
    static bool FieldIs(const ComponentSpec& c, const std::string& name, long long v) {
        const Value* f = Field(c, name);
        return f && f->kind == Value::Kind::Number && f->integral && f->integer == v;
    }

    // Reports at most one problem, the first that applies of missing object, missing component and
    // wrong id. Callers may therefore pass the result of a lookup straight in, null included.
    void NeedComponentWithId(const ObjectSpec* o, const std::string& where, const std::string& type,
                             const std::string& field, int id) {
        if (!o) {
            Problem(where + ": no such object in the scene");
            return;
        }
        const ComponentSpec* c = Comp(*o, type);
        if (!c) Problem(where + ": no " + type + " component");
        else if (!FieldIs(*c, field, id)) Problem(where + ": " + type + "." + field + " is not " + std::to_string(id));
    }

    // A null object passes in silence, because the callers have already reported it as missing and
    // a second line would only repeat that.
    void NeedCollider(const ObjectSpec* o, const std::string& where) {
        if (o && !Comp(*o, "BoxCollider")) Problem(where + ": no BoxCollider (tap area)");
    }

    // Every @"path" in the trees names a template or a resource that exists.
    void AssetsExist(const std::vector<ObjectSpec>& roots, const std::string& file) {
        // Asset references can be nested, so the search goes down through list items and through
        // both the keys and the values of map entries. A reference is satisfied by a file of any
        // listed extension; whether that kind suits the field is not looked at.
        std::function<void(const Value&)> value = [&](const Value& v) {
            if (v.kind == Value::Kind::Asset &&
                !ResourceExists(v.text, {".tpl", ".mat", ".png", ".rtex", ".clip", ".wav", ".txt", ".bytes", ".json", ".mesh", ".skel"}))
                Problem(file + ":" + std::to_string(v.line) + ": \"" + v.text + "\" is not in the resources");
            for (const auto& i : v.items) value(i);
            for (const auto& e : v.entries) {
                value(e.key);
                value(e.value);
            }
        };
        std::function<void(const ObjectSpec&)> walk = [&](const ObjectSpec& o) {
            for (const auto& c : o.components)
                for (const auto& f : c.fields) value(f.value);
            for (const auto& c : o.children) walk(c);
        };
        for (const auto& r : roots) walk(r);
    }

    // What the start-up and the loading need of the scene, as the game checks it.
    void SceneNeeds(const std::string& name, const std::vector<ObjectSpec>& roots) {
        for (const auto& p : scenecheck::CheckScene(name, roots)) Problem(name + ".scene: " + p);
    }

    // Goes from the scenes to the tables' models and pictures, then to the interface panels that
    // must agree with the tables, and last to every template on disk. The sections are independent
    // of each other: a missing file is reported and the next section still runs.
    void Run(const Table& t) {
        // The map scenes of every map the buildings name, and the start-up scenes.
        std::set<int> maps;
        // The first decimal digit of a building's id is its map, so 1203 belongs to map 1. Ids
        // must be positive, since `stoi` would throw on a lone minus sign. The set leaves each map
        // once, in ascending order.
        for (const auto& b : t.BuildConfigData) maps.insert(std::stoi(std::to_string(b.ID).substr(0, 1)));
        for (const char* s : {"Start", "LoadScene"}) {
            const auto* roots = Load(content / "scenes" / (std::string(s) + ".scene"));
            if (!roots) Problem(std::string("scene ") + s + " is missing or malformed");
            else SceneNeeds(s, *roots);
        }
        for (int map : maps) {
            const std::string name = "Car_Scene_0" + std::to_string(map);
            const fs::path file = content / "scenes" / (name + ".scene");
            const auto* roots = Load(file);
            if (!roots) {
                Problem("scene " + name + " is missing or malformed");
                continue;
            }
            SceneNeeds(name, *roots);
            CheckMap(t, map, *roots);
            AssetsExist(*roots, file.filename().string());
        }

        // Model templates of every model-level row.
        std::set<std::string> seen;
        for (const auto& row : t.PrefabLevelData) {
            if (row.Behavior == BehaviorEnum::None) Problem("PrefabLevelData row " + std::to_string(row.ID) + ": Behavior None");
            // The order of the two tests matters: a Remove row never enters its path into `seen`,
            // so a later row that does use the same path is still checked. Of several rows sharing
            // a path, the first is the one named in the messages.
            if (row.Behavior == BehaviorEnum::Remove || !seen.insert(row.AssetPath).second) continue;
            const fs::path file = Resources() / (row.AssetPath + ".tpl");
            const auto* tpl = Load(file);
            // For "A/B/Desk" the root has to be named "Desk". Without a slash `rfind` gives npos,
            // and adding 1 wraps round to 0, so the whole path is the name.
            const std::string name = row.AssetPath.substr(row.AssetPath.rfind('/') + 1);
            if (!tpl) Problem("template " + row.AssetPath + " (row " + std::to_string(row.ID) + ") is missing or malformed");
            else if (tpl->size() != 1 || tpl->front().name != name)
                Problem("template " + row.AssetPath + ": its one root must be named " + name);
        }

        // Cars and pictures.
        auto picture = [&](const std::string& path, const std::string& who) {
            if (!ResourceExists(path, {".png"})) Problem(who + ": picture " + path + " is missing");
        };
        // Only asks that the template loads. Its references are checked in the pass over all
        // templates at the end.
        auto tpl = [&](const std::string& path, const std::string& who) {
            const auto* trees = Load(Resources() / (path + ".tpl"));
            if (!trees) Problem(who + ": template " + path + " is missing or malformed");
        };
        for (const auto& c : t.CarConfigData) {
            const std::string who = "CarConfigData " + std::to_string(c.ID);
            // A car named "X" in AIName needs the template "RenderCar/Image_X1"; the model and the
            // picture both go by carMergeModelName instead.
            tpl("RenderCar/Image_" + c.AIName + "1", who);
            tpl("DynamicScenePrefab/Kest_Ron_1/Car/" + c.carMergeModelName, who);
            picture("carPic/" + c.carMergeModelName, who);
        }
        for (const auto& b : t.BuildConfigData) picture("buildRoomBuildingPic/" + b.picName, "BuildConfigData " + std::to_string(b.ID));
        for (const auto& r : t.RoomConfigData)
            picture("buildRoomBuildingPic/" + r.roomBuildPicName, "RoomConfigData " + std::to_string(r.ID));
        for (const auto& c : t.CardConfigData) picture("partPic/" + c.PathName, "CardConfigData " + std::to_string(c.ID));
        for (const auto& b : t.CardBoxConfigData) {
            picture("partBoxPic/close/" + b.boxPic, "CardBoxConfigData " + std::to_string(b.ID));
            picture("partBoxPic/open/" + b.boxPic, "CardBoxConfigData " + std::to_string(b.ID));
        }
        for (const auto& f : t.TianFuConfigData) picture("tianfuPic/" + f.iconName, "TianFuConfigData " + std::to_string(f.ID));
        // Here an empty icon name is allowed and skipped, whereas the other picture columns are
        // checked whatever they hold.
        for (const auto& w : t.WupinConfigData)
            if (!w.iconName.empty()) picture(w.iconName, "WupinConfigData " + std::to_string(w.ID));
        for (const auto& p : t.PopADConfigData) {
            const std::string who = "PopADConfigData " + std::to_string(p.ID);
            // Each row needs three pictures: the button, a second one under the button's name with
            // 点 appended, and the icon.
            picture("弹窗广告/" + p.btnPicName, who);
            picture("弹窗广告/" + p.btnPicName + "点", who);
            picture("弹窗广告/" + p.iconPicName, who);
        }
        for (const auto& o : t.OnLineRewardConfigData) {
            picture(o.iconName, "OnLineRewardConfigData " + std::to_string(o.ID));
            picture(o.rewardName, "OnLineRewardConfigData " + std::to_string(o.ID));
        }

        // The build pop-ups' property icons: one for every property a row names,
        // and none for a property no row has.
        auto properties = [&](const std::string& path, const std::map<int, std::string>& wanted) {
            const auto* trees = Load(Resources() / (path + ".tpl"));
            // Problem returns void, so returning its call both reports and leaves the lambda.
            // Without the template, every wanted property would otherwise be reported as lacking
            // an icon.
            if (!trees) return Problem("template " + path + " is missing or malformed");
            std::set<long long> icons;
            std::function<void(const ObjectSpec&)> walk = [&](const ObjectSpec& o) {
                if (const ComponentSpec* c = Comp(o, "BuildingPropertyIconItem")) {
                    const Value* id = Field(*c, "itemID");
                    // An icon that states no numeric itemID counts as property 1. The set merges
                    // icons of the same id, so two icons for one property are not reported.
                    icons.insert(id && id->kind == Value::Kind::Number ? id->integer : 1);
                }
                for (const auto& k : o.children) walk(k);
            };
            for (const auto& r : *trees) walk(r);
            for (const auto& [id, who] : wanted)
                if (!icons.count(id)) Problem(who + ": property " + std::to_string(id) + " has no icon in " + path);
            for (long long id : icons)
                if (!wanted.count(static_cast<int>(id)))
                    Problem(path + ": the property icon " + std::to_string(id) + " is no row's property");
        };
        // Maps a property's id to the first row that names it. `emplace` leaves an existing entry
        // alone, so a property shared by several rows gives one message, which names the earliest
        // of them.
        std::map<int, std::string> buildingProperties, roomProperties;
        for (const auto& b : t.BuildConfigData)
            for (int id : b.propertyArr) buildingProperties.emplace(id, "BuildConfigData " + std::to_string(b.ID));
        for (const auto& r : t.RoomConfigData)
            for (int id : r.propertyArr) roomProperties.emplace(id, "RoomConfigData " + std::to_string(r.ID));
        properties("Prefab/uiprefabs/dorv/BuildBuildingPanel", buildingProperties);
        properties("Prefab/uiprefabs/dorv/BuildRoomPanel", roomProperties);

        // The talent tree: every node has its button (a branch's header its header),
        // and no button or header names a node the table lacks.
        {
            const std::string path = "Prefab/uiprefabs/dorv/TianFuPanel";
            if (const auto* trees = Load(Resources() / (path + ".tpl"))) {
                std::map<long long, std::string> placed;  // node id -> the component that carries it
                std::function<void(const ObjectSpec&)> walk = [&](const ObjectSpec& o) {
                    for (const char* type : {"TianFuBtnItem", "TianFuFenLeiItem"})
                        if (const ComponentSpec* c = Comp(o, type)) {
                            const Value* id = Field(*c, "peizhiID");
                            // A component without a numeric peizhiID is filed under 0, and turns
                            // up below as naming no talent row unless the table has a row 0. If
                            // two components carry the same id, the one met later in the walk
                            // replaces the earlier.
                            placed[id && id->kind == Value::Kind::Number ? id->integer : 0] = type;
                        }
                    for (const auto& k : o.children) walk(k);
                };
                for (const auto& r : *trees) walk(r);
                for (const auto& f : t.TianFuConfigData) {
                    const auto it = placed.find(f.ID);
                    // A row has to be carried by the right kind of component, so a header's id on
                    // an ordinary button is reported as well as an id that is nowhere.
                    const std::string want = f.isFenLei ? "TianFuFenLeiItem" : "TianFuBtnItem";
                    if (it == placed.end()) Problem("TianFuConfigData " + std::to_string(f.ID) + ": no " + want + " in " + path);
                    else if (it->second != want)
                        Problem("TianFuConfigData " + std::to_string(f.ID) + ": carried by " + it->second + ", not " + want);
                }
                // The capture `id = id` makes a variable of its own from the structured binding,
                // which C++17 does not let a lambda capture directly.
                for (const auto& [id, type] : placed)
                    if (!std::any_of(t.TianFuConfigData.begin(), t.TianFuConfigData.end(), [id = id](const auto& f) { return f.ID == id; }))
                        Problem(path + ": the " + type + " of " + std::to_string(id) + " names no talent row");
            } else {
                Problem("template " + path + " is missing or malformed");
            }
        }
        // The map's building buttons and the mini-map's groups: each names a
        // building of the table, and every building has one.
        auto buildingGroups = [&](const std::string& path, const std::string& holder, const std::string& what) {
            const auto* trees = Load(Resources() / (path + ".tpl"));
            if (!trees) return Problem("template " + path + " is missing or malformed");
            std::set<int> named;
            bool found = false;
            // `under` turns true for everything below the holder, at any depth, but not for the
            // holder itself, so a canvas group on the holder is not taken for a building.
            std::function<void(const ObjectSpec&, bool)> walk = [&](const ObjectSpec& o, bool under) {
                if (under && Comp(o, "UI.CanvasGroup")) {
                    int id = 0;
                    // The object's name must be a number from end to end. "12" is read whole; for
                    // "12a" the conversion succeeds but stops at the "a", so `end` falls short and
                    // the name is rejected; an empty name fails with an error code.
                    const auto [end, ec] = std::from_chars(o.name.data(), o.name.data() + o.name.size(), id);
                    const bool isId = ec == std::errc() && end == o.name.data() + o.name.size();
                    if (!isId || !std::any_of(t.BuildConfigData.begin(), t.BuildConfigData.end(),
                                              [&](const auto& b) { return b.ID == id; }))
                        Problem(path + ": the " + what + " " + o.name + " names no BuildConfigData row");
                    else
                        named.insert(id);
                }
                const bool here = o.name == holder;
                found = found || here;
                for (const auto& k : o.children) walk(k, under || here);
            };
            for (const auto& r : *trees) walk(r, false);
            // Leaves with this one message, since without the holder nothing was gathered and
            // every building would be reported as missing.
            if (!found) return Problem(path + ": no " + holder);
            for (const auto& b : t.BuildConfigData)
                if (!named.count(b.ID)) Problem(path + ": BuildConfigData " + std::to_string(b.ID) + " has no " + what);
        };
        buildingGroups("Prefab/UIView/MapPanel", "mBuildRoot", "building button");
        buildingGroups("Prefab/uiprefabs/dorv/mainPanel", "builds", "mini-map group");

        // The workshop's merge slots: one for each ordinary part type and one for
        // the special parts, so that every part has its slot.
        {
            const std::string path = "Prefab/uiprefabs/dorv/CarMergePanel";
            if (const auto* trees = Load(Resources() / (path + ".tpl"))) {
                // A multiset keeps duplicates, so the single comparison below catches a missing
                // slot, a surplus one and two slots of the same type alike. With a plain set, a
                // second slot for type 2 would go unnoticed. A slot without a numeric partType
                // counts as 1.
                std::multiset<long long> slots;
                std::function<void(const ObjectSpec&)> walk = [&](const ObjectSpec& o) {
                    if (const ComponentSpec* c = Comp(o, "UseMergeCarditem")) {
                        const Value* type = Field(*c, "partType");
                        slots.insert(type && type->kind == Value::Kind::Number ? type->integer : 1);
                    }
                    for (const auto& k : o.children) walk(k);
                };
                for (const auto& r : *trees) walk(r);
                if (slots != std::multiset<long long>{1, 2, 3, 4, 6})
                    Problem(path + ": the merge slots must take the part types 1, 2, 3, 4 and 6, one slot each");
            } else {
                Problem("template " + path + " is missing or malformed");
            }
        }

        // Every template in the resources refers only to what exists.
        for (const auto& e : fs::recursive_directory_iterator(Resources()))
            if (e.is_regular_file() && e.path().extension() == ".tpl")
                if (const auto* trees = Load(e.path())) {
                    // Messages name the template relative to the resources folder, with its
                    // extension.
                    const std::string file = fs::relative(e.path(), Resources()).string();
                    AssetsExist(*trees, file);
                    for (const auto& p : scenecheck::CheckTemplate(*trees)) Problem(file + ": " + p);
                }
    }

    // The scenes and every template, parsed, as the reports read them.
    std::vector<contentcheck::ContentFile> ContentFiles(const Table& t) {
        // Lists the two start-up scenes, the map scenes in the order in which the buildings first
        // name them, and then the templates. A file that does not load is left out, so the reports
        // see only complete trees. The entries point into `parsed` and must not outlive this
        // Checker.
        std::vector<contentcheck::ContentFile> files;
        std::vector<std::string> scenes = {"Start", "LoadScene"};
        for (const auto& b : t.BuildConfigData) {
            const std::string name = "Car_Scene_0" + std::to_string(b.ID).substr(0, 1);
            // Many buildings share a map, so a scene's name is added only the first time. A linear
            // search is enough for so short a list, and it keeps the order.
            if (std::find(scenes.begin(), scenes.end(), name) == scenes.end()) scenes.push_back(name);
        }
        for (const std::string& s : scenes)
            if (const auto* roots = Load(content / "scenes" / (s + ".scene"))) files.push_back({s + ".scene", roots, true});
        std::vector<fs::path> templates;
        for (const auto& e : fs::recursive_directory_iterator(Resources()))
            if (e.is_regular_file() && e.path().extension() == ".tpl") templates.push_back(e.path());
        // The directory iterator gives files in no specified order; sorting makes the findings
        // come out in the same order on every run.
        std::sort(templates.begin(), templates.end());
        for (const fs::path& file : templates)
            if (const auto* roots = Load(file)) {
                std::string name = fs::relative(file, Resources()).generic_string();
                // Cuts the four characters of ".tpl", so "Prefab/UIView/TestView01.tpl" becomes
                // "Prefab/UIView/TestView01". That is the form in which ShownNames lists the views
                // it skips.
                files.push_back({name.substr(0, name.size() - 4), roots, false});
            }
        return files;
    }

    // What the guide's steps point at must be there, and no text may show an
    // object name or a text id.
    void GuideTargetsAndShownNames(const Table& t) {
        // The findings become ordinary problems and count towards the exit code; the `checked` and
        // `fine` totals are not used here. Files that Run has loaded under the same path come from
        // the cache.
        const std::vector<contentcheck::ContentFile> files = ContentFiles(t);
        for (const auto& line : contentcheck::GuideTargets(t, files).lines) Problem(line);
        for (const auto& line : contentcheck::ShownNames(t, files).lines) Problem(line);
    }

    // The guide's and the texts' checks as reports, with how much each looked at.
    void Reports(const Table& t) {
        const std::vector<contentcheck::ContentFile> files = ContentFiles(t);
        auto print = [](const std::string& title, const contentcheck::Report& r, const std::string& counted) {
            // The first number is the findings and the second the entries examined, as in "3 of 40
            // targets". The lines are printed directly and not through Problem, so they leave the
            // problem count alone.
            std::cout << "report: " << title << ": " << r.lines.size() << " of " << r.checked << " " << counted << "\n";
            for (const auto& line : r.lines) std::cout << "report:   " << line << "\n";
        };
        print("guide targets that nothing holds", contentcheck::GuideTargets(t, files), "targets");
        print("texts showing an object name or a text id", contentcheck::ShownNames(t, files), "texts with content");
    }

    void CheckMap(const Table& t, int map, const std::vector<ObjectSpec>& roots) {
        const std::string prefix = std::to_string(map);
        // `rfind` with position 0 can match only at the start, which makes it a prefix test: for
        // map 1 the id 1203 is in and 2103 is not. It relies on Run taking a map's number from the
        // first digit alone.
        auto inMap = [&](int id) { return std::to_string(id).rfind(prefix, 0) == 0; };
        const ObjectSpec* manager = nullptr;
        // Only roots are looked at, not the objects below them, and if several carry the component
        // the last one is used.
        for (const auto& r : roots)
            if (Comp(r, "SceneItemManager")) manager = &r;
        // Building and room paths start below the manager, so without it each of them would fail.
        // The map's other checks are given up as well, and this line stands for all of them.
        if (!manager) {
            Problem("map " + prefix + ": no root object with SceneItemManager");
            return;
        }
        // The building and room paths are found below the manager, as it finds them.
        auto under = [&](const std::string& path) { return contentcheck::FindBelow(manager->children, path); };
        for (const auto& b : t.BuildConfigData) {
            if (!inMap(b.ID)) continue;
            const std::string where = "building " + std::to_string(b.ID) + " at " + b.Path;
            const ObjectSpec* o = under(b.Path);
            // Reports a missing object itself, so the block below can skip a null one without
            // losing a problem.
            NeedComponentWithId(o, where, "Building", "id", b.ID);
            if (o) {
                if (!Child(*o, "交互区域")) Problem(where + ": no child 交互区域");
                NeedCollider(Child(*o, "交互区域"), where + "/交互区域");
                if (!Child(*o, "装饰")) Problem(where + ": no child 装饰");
            }
        }
        // Rooms follow the same pattern as buildings, with the id held in the field "roomId" of a
        // Room component.
        for (const auto& r : t.RoomConfigData) {
            if (!inMap(r.ID)) continue;
            const std::string where = "room " + std::to_string(r.ID) + " at " + r.Path;
            const ObjectSpec* o = under(r.Path);
            NeedComponentWithId(o, where, "Room", "roomId", r.ID);
            if (o) {
                if (!Child(*o, "交互区域")) Problem(where + ": no child 交互区域");
                NeedCollider(Child(*o, "交互区域"), where + "/交互区域");
                if (!Child(*o, "装饰")) Problem(where + ": no child 装饰");
            }
        }
        std::map<int, const PrefabLevelData*> first;
        for (const auto& p : t.PrefabLevelData) {
            // `emplace` keeps the earliest row of each id, and that row's ParentName is where the
            // item is looked for further down. The entry is made before any row is skipped, so a
            // row with an empty ParentName is known here too.
            first.emplace(p.ID, &p);
            if (!inMap(p.ID)) continue;
            // An empty name would turn the path below into "/", which has no steps and can find
            // nothing, so it gets a clearer message of its own.
            if (p.ParentName.empty()) {
                Problem("PrefabLevelData row " + std::to_string(p.ID) + ": empty ParentName");
                continue;
            }
            if (!At(roots, "/" + p.ParentName)) Problem("PrefabLevelData row " + std::to_string(p.ID) + ": no object /" + p.ParentName);
        }
        for (const auto& w : t.WupinConfigData) {
            // Items of other maps are left to those maps' own calls. Ids whose last two digits are
            // 30, such as 1130, are exempt from the row, component and collider checks.
            if (!inMap(w.ID) || w.ID % 100 == 30) continue;
            auto it = first.find(w.ID);
            if (it == first.end()) {
                Problem("item " + std::to_string(w.ID) + ": no PrefabLevelData row");
                continue;
            }
            const std::string where = "item " + std::to_string(w.ID) + " at /" + it->second->ParentName;
            const ObjectSpec* o = At(roots, "/" + it->second->ParentName);
            NeedComponentWithId(o, where, "Item", "id", w.ID);
            NeedCollider(o, where);
        }

        // The fixed objects that the code finds by name.
        auto need = [&](const std::string& path, const std::string& type) {
            const ObjectSpec* o = At(roots, path);
            if (!o) Problem("map " + prefix + ": no object /" + path);
            else if (!type.empty() && !Comp(*o, type)) Problem("map " + prefix + ": /" + path + " has no " + type);
            return o;
        };
        need("GameRoot/CameraCtrl", "CameraCtrl");
        need("Environment/交互区域0", "GameScene");
        need("Environment/AdObjectParent", "");
        // The three gates differ only in the number at the end of 道闸. A missing one is reported by
        // `need`, and the loop goes on to the next.
        for (int g = 1; g <= 3; ++g) {
            const ObjectSpec* gate = need("Environment/内部环境/道闸" + std::to_string(g) + "/Car_SO_DZ_03", "Animator");
            if (!gate) continue;
            const Value* params = Field(*Comp(*gate, "Animator"), "parameters");
            bool has = !params;  // an animator without a list takes any trigger
            if (params)
                for (const auto& p : params->items) has = has || p.text == "WP_DZ_ON";
            if (!has) Problem("map " + prefix + ": the barrier gate " + std::to_string(g) + " has no trigger WP_DZ_ON");
        }
        bool mainCamera = false;
        // The tag and the Camera component have to be on the same object, which may be at any
        // depth under any root; a tagged object without a camera does not count.
        std::function<void(const ObjectSpec&)> walk = [&](const ObjectSpec& o) {
            if (o.tag == "MainCamera" && Comp(o, "Camera")) mainCamera = true;
            for (const auto& c : o.children) walk(c);
        };
        for (const auto& r : roots) walk(r);
        if (!mainCamera) Problem("map " + prefix + ": no camera tagged MainCamera");
    }
};

}  // namespace

// Exits with 2 for wrong usage, with 1 when the tables cannot be read or the check finds a
// problem, and with 0 otherwise. Problems go to standard output, while usage, table errors and the
// closing count go to standard error.
int main(int argc, char** argv) {
    const bool reports = argc == 3 && std::string(argv[1]) == "--reports";
    if (argc != 2 && !reports) {
        std::cerr << "usage: contentcheck [--reports] CONTENT_DIR\n";
        return 2;
    }
    Checker c;
    // The folder is the last argument in both forms of the call.
    c.content = argv[argc - 1];
    RowPakSpace::Table table;
    std::vector<rowpak::SourceError> errors;
    // Every later check compares content with the tables, so nothing else runs when they cannot be
    // read. All the errors gathered are printed, each with its file, line and column.
    if (!rowpak::ReadSourceDir(c.content / "config", table, errors)) {
        for (const auto& e : errors) std::cerr << e.file << ":" << e.line << ":" << e.column << ": error: " << e.message << "\n";
        return 1;
    }
    if (reports) {
        c.Reports(table);
        return 0;
    }
    c.Run(table);
    // Adds to the same problem count as Run, so the test below covers both.
    c.GuideTargetsAndShownNames(table);
    if (c.problems) {
        std::cerr << "contentcheck: " << c.problems << " problem(s) in " << c.content.string() << "\n";
        return 1;
    }
    return 0;
}
