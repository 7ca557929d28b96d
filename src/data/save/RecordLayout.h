#pragma once
// The layout of the saved record: which fields it holds and what they mean,
// versioned apart from the save file's own format (engine/io/SaveFile.h). The
// record names its layout (SystemData::layoutVersion; a record without it is of
// layout 1). Reading a record of an older layout runs the steps that bring it
// up to date, here and nowhere else; a record of a newer layout than this game
// knows is refused, and the file is left as it is.
//
// A change to the record's layout (a field renamed, moved or given another
// meaning) raises SystemData::kLayout and adds its step to RecordLayout.cpp, with
// a save of the old layout among the test fixtures (tests/data/save/fixtures).
// A new field with a default needs no step: an older record reads without it.
#include <string_view>

#include "data/state/SystemData.h"
#include "engine/io/SaveCodec.h"

namespace VoWork {
class VoSave;
}

namespace Veltrix::RecordLayout {

// The layout a stored record (its JSON value) names.
int Of(const engine::SaveJson& record);

// Brings a stored record of layout `from` up to SystemData::kLayout, step by
// step. Throws engine::SaveValueError for a layout this game does not know.
void Upgrade(engine::SaveJson& record, int from);

// The record stored under `key` of the selected record file, of any layout it
// knows, brought up to date; a key the file lacks is written as a fresh record
// first (VoSave::LoadRecord). Throws engine::SaveFileError for a record that
// cannot be read, before anything is written.
SystemData Load(VoWork::VoSave& save, std::string_view key);

}  // namespace Veltrix::RecordLayout
