#pragma once
// Two checks over the parsed content, each a problem of the check: what the
// guide's steps point at that is not there, and texts a player would see as an
// object name or a raw text id.
#include <string>
#include <vector>

#include "engine/scene/SceneFile.h"
#include "data/config/Table.h"

namespace contentcheck {

// The parsed files: a scene's or a template's trees, with the file's name.
struct ContentFile {
    std::string name;  // a scene's file name, or a template's resource path
    const std::vector<engine::ObjectSpec>* roots = nullptr;
    bool scene = false;
};

struct Report {
    std::vector<std::string> lines;
    int checked = 0, fine = 0;
};

// Every target the guide's steps name (`UITarget`, `SceneTarget`, `FollowTarget`,
// `InvokeAIPool`) that is found neither in the scenes nor in the templates. A
// target is a name or a "/" path (the rule of `FindPath`); copies made at run
// time are counted in: a template's root as "Name(Clone)", and any object of a
// template copied as "Name(Clone)" or "Name(Clone)" followed by a running number,
// under any object of the same template (its own rows).
Report GuideTargets(const RowPakSpace::Table& table, const std::vector<ContentFile>& files);

// Every text of the templates and scenes that shows the name of its own object
// or of one above it, or a text id without the component that translates it (or
// with one, where the text table has no row for the id, so it shows nothing).
// The framework's two sample views, which no player sees (nothing shows
// `MainView`; `TestView01` is the developer keys' view, its text set on show),
// are left out.
Report ShownNames(const RowPakSpace::Table& table, const std::vector<ContentFile>& files);

}  // namespace contentcheck
