// Saves of every layout the record has had, read back through the start-up's
// load at today's layout; a layout this game does not know is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "SaveFixture.h"
#include "core/VoSave.h"
#include "data/save/RecordLayout.h"
#include "data/save/RecordManager.h"
#include "data/state/DataManager.h"
#include "engine/io/SaveError.h"
#include "engine/io/SaveFile.h"

namespace savetest {
namespace {

namespace fs = std::filesystem;
using Veltrix::RecordManager;
using Veltrix::SystemData;

// The fixtures were written by the game at the layout in their name.
class RecordLayoutTest : public SaveTest {
protected:
    RecordLayoutTest() {
        resourceRoot_ = SG_BINARY_DIR "/resources";
        fixtureTable_ = false;
    }
    void Place(const std::string& fixture) {
        fs::copy_file(fs::path(SG_SOURCE_DIR) / "tests/data/save/fixtures" / fixture, SaveFile(),
                      fs::copy_options::overwrite_existing);
    }
    // The stored record as a document, read with the game's own password.
    engine::SaveJson StoredDocument() {
        engine::SaveStore::Settings s;
        s.folder = dir_;
        s.password = std::string(VoWork::VoSave::kDefaultPassword);
        engine::SaveStore store(std::move(s));
        engine::SaveJson record;
        EXPECT_TRUE(store.LoadJson("ZtRecord", "Kest-Ron", record));
        return record;
    }
};

TEST_F(RecordLayoutTest, EverySaveOfAnOlderLayoutReadsBackAtTodaysAndKeepsItsGame) {
    struct Case {
        const char* fixture;
        int layout;
        const char* coins;
    };
    const Case cases[] = {
        {"golden-hour-layout1.sav", 1, "14058"},  // the golden hour's save
        {"new-game-layout2.sav", 2, "942"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        TearDown();
        SetUp();
        Place(c.fixture);
        const engine::SaveJson stored = StoredDocument();
        ASSERT_EQ(Veltrix::RecordLayout::Of(stored), c.layout);

        OpenSave();
        RecordManager::Instance().LoadSystemRecord();
        // The stored game, not a new one in its place.
        EXPECT_EQ(sys().layoutVersion, SystemData::kLayout);
        EXPECT_EQ(sys().coinNum, c.coins);
        EXPECT_TRUE(sys().isInit);
        EXPECT_NE(std::find(sys().completeGuideList.begin(), sys().completeGuideList.end(), 1001),
                  sys().completeGuideList.end());

        // Saved again, the record is what was stored, brought to today's layout
        // (field order aside: a new field takes its place in the record).
        ASSERT_TRUE(RecordManager::Instance().SaveSystemRecord());
        engine::SaveJson expected = stored;
        Veltrix::RecordLayout::Upgrade(expected, c.layout);
        EXPECT_EQ(nlohmann::json::parse(StoredDocument().dump()), nlohmann::json::parse(expected.dump()));
    }
}

TEST_F(SaveTest, ARecordOfALayoutThisGameDoesNotKnowIsRefusedAndKept) {
    for (int layout : {SystemData::kLayout + 1, 0}) {
        SCOPED_TRACE(layout);
        SystemData record = PlayedRecord();
        record.layoutVersion = layout;
        StoreRecord(record);
        const std::string before = ReadBytes(SaveFile());
        NewRun();
        OpenSave();
        try {
            RecordManager::Instance().LoadSystemRecord();
            ADD_FAILURE() << "the record was read";
        } catch (const engine::SaveFileError& e) {
            EXPECT_NE(std::string(e.what()).find("layout " + std::to_string(layout)), std::string::npos) << e.what();
        }
        EXPECT_FALSE(RecordManager::Instance().SaveSystemRecord());
        EXPECT_EQ(ReadBytes(SaveFile()), before);
    }
}

}  // namespace
}  // namespace savetest
