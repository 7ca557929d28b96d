// The view table (the DeclareView lines) and the screen templates that
// tools/uigen writes agree: every declared view has its template, whose root
// carries the view, and every template builds and carries only declared views,
// each at its declared path.
#include "tests/ui/UiFixture.h"

#include <filesystem>
#include <map>
#include <string>

#include "core/SoundComponents.h"
#include "engine/scene/SceneFile.h"
#include "engine/util/Log.h"
#include "guide/GuideComponents.h"
#include "sim/SimComponents.h"
#include "ui/UIAttribute.h"
#include "ui/ViewBase.h"
#include "world/WorldComponents.h"

namespace {

namespace fs = std::filesystem;
using Veltrix::UIAttribute;

class ViewTable : public uitest::GameUi {
protected:
    ViewTable() {
        // Every type a template may name, as the start-up makes them known.
        RegisterSoundComponents();
        RegisterWorldComponents();
        VoWork::RegisterSimComponents();
        RegisterGuideComponents();
    }
    const fs::path resources_ = fs::path(SG_SOURCE_DIR) / "content" / "resources";
};

TEST_F(ViewTable, EveryDeclaredViewHasItsTemplateAndEveryTemplateOnlyDeclaredViews) {
    // The game's views by full type name; the views other tests declare are not the game's.
    std::map<std::string, const UIAttribute::ViewDeclaration*> declared;
    for (const std::string& id : UIAttribute::DeclaredViewIds()) {
        const UIAttribute::ViewDeclaration* d = UIAttribute::FindView(id);
        if (d->fullName.starts_with("Test.")) continue;
        declared[d->fullName] = d;
    }
    ASSERT_GE(declared.size(), 35u);

    for (const auto& [name, d] : declared) {
        SCOPED_TRACE(name);
        const fs::path file = resources_ / (d->path + ".tpl");
        if (!fs::is_regular_file(file)) {
            ADD_FAILURE() << "declared at \"" << d->path << "\", which has no template";
            continue;
        }
        engine::LogCapture log;
        const auto roots = engine::SceneFile::LoadFile(file);
        ASSERT_TRUE(roots && !roots->empty());
        bool carried = false;
        for (const auto& root : *roots)
            for (engine::Component* c : root->GetComponents<engine::Component>())
                carried |= c->type().name == name;
        EXPECT_TRUE(carried) << d->path << ": no root carries " << name;
    }

    size_t templates = 0;
    for (const auto& e : fs::recursive_directory_iterator(resources_)) {
        if (!e.is_regular_file() || e.path().extension() != ".tpl") continue;
        ++templates;
        const std::string path = fs::relative(e.path(), resources_).replace_extension().generic_string();
        SCOPED_TRACE(path);
        engine::LogCapture log;
        const auto roots = engine::SceneFile::LoadFile(e.path());
        ASSERT_TRUE(roots);
        // A view with no declaration is a type nobody made known.
        for (const auto& entry : log.Entries())
            if (entry.level == engine::LogLevel::Error) ADD_FAILURE() << entry.message;
        for (const auto& root : *roots)
            for (Veltrix::UI::ViewBase* v : root->GetComponentsInChildren<Veltrix::UI::ViewBase>(true)) {
                const std::string name(v->type().name);
                auto it = declared.find(name);
                if (it == declared.end()) {
                    ADD_FAILURE() << name << " is in a template but not in the view table";
                    continue;
                }
                EXPECT_EQ(it->second->path, path) << name << " is declared with another template";
                EXPECT_EQ(v->gameObject(), root.get()) << name << " is not on the template's root";
            }
    }
    EXPECT_GT(templates, declared.size());
}

}  // namespace
