/*
 * Checks the two steps of writing an output file against a real folder of awkward paths.
 * CheckOutputPath answers with an empty string or a one-line reason and must leave the disk alone;
 * WriteThroughTemporary hands a temporary path to a writer and puts the result in place of the
 * target. Both tests compare snapshots of the folder taken before and after, so a stray temporary
 * or a changed byte shows up as a difference.
 */
#include "OutputPath.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/Process.h"

namespace {

namespace fs = std::filesystem;
using secondgear::CheckOutputPath;
using secondgear::WriteThroughTemporary;
using testsupport::Read;

class OutputPathTest : public ::testing::Test {
protected:
    // Builds one example of each kind of path before every test. The plain files come first, then
    // the links to them, and the permissions are cut last, once everything that needs writing
    // exists.
    OutputPathTest() : folder_("sg-output"), root_(folder_.path()), data_(root_ / "data") {
        fs::create_directories(data_);
        for (const char* name : {"Kest-Ron", "Kest-Ron.prev", "preferences.json", "secondgear.log"})
            std::ofstream(data_ / name) << "mine";
        std::ofstream(root_ / "old.json") << "old";
        fs::create_directories(root_ / "folder");
        fs::create_directory_symlink(data_, root_ / "data-link");
        fs::create_symlink(data_ / "Kest-Ron", root_ / "save-link");
        fs::create_symlink(root_ / "old.json", root_ / "old-link");
        // Nothing named "gone" is ever created, so this link has no target.
        fs::create_symlink(root_ / "gone", root_ / "dangling");
        ::mkfifo((root_ / "pipe").c_str(), 0600);
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string socket = (root_ / "sock").string();
        // A socket path has to fit the fixed sun_path array with its ending zero, which the zeroed
        // address supplies; with a longer path the bind is skipped. Binding is what creates the
        // entry on disk, and it stays there after the close.
        if (socket.size() < sizeof address.sun_path) {
            socket.copy(address.sun_path, socket.size());
            ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
        }
        ::close(s);
        std::ofstream(root_ / "readonly.json") << "ro";
        fs::permissions(root_ / "readonly.json", fs::perms::owner_read);
        fs::create_directories(root_ / "locked");
        // Read and execute without write: the folder can be listed and entered, but no file can be
        // created in it.
        fs::permissions(root_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    }
    // Gives write access back before folder_ is destroyed, as a destructor's body runs ahead of
    // those of the members.
    ~OutputPathTest() override { fs::permissions(root_ / "locked", fs::perms::owner_all); }

    // Everything in the folder, with the bytes of each plain file.
    std::vector<std::string> Snapshot() {
        std::vector<std::string> all;
        for (const auto& e : fs::recursive_directory_iterator(root_)) {
            std::string line = e.path().string();
            // is_regular_file follows links, so links are ruled out separately and listed by name
            // only. Pipes are not opened either, since reading one would wait for a writer.
            if (e.is_regular_file() && !e.is_symlink()) line += "=" + Read(e.path());
            all.push_back(line);
        }
        // Directory iteration has no fixed order; sorting makes two snapshots comparable.
        std::sort(all.begin(), all.end());
        return all;
    }

    // Declared before root_ and data_, because members are initialised in this order and both
    // paths derive from it.
    testsupport::TestFolder folder_;
    fs::path root_, data_;
};

TEST_F(OutputPathTest, ATableOfPathsIsAnsweredBeforeAnythingIsWritten) {
    const bool root = ::geteuid() == 0;  // permissions do not hold for the superuser
    struct Case {
        fs::path path;
        const char* refusal;  // a part of the line; null: may be written
        bool needsPermissions = false;
    };
    // Names are protected by where they lead: Kest-Ron is refused in the data folder, through
    // data-link, through save-link and by way of "..", yet allowed in another folder.
    const std::vector<Case> cases = {
        {root_ / "new.json", nullptr},
        {root_ / "old.json", nullptr},
        {root_ / "old-link", nullptr},  // the file it points at
        {data_ / "tree.json", nullptr},
        {root_ / "folder" / "Kest-Ron", nullptr},  // not the data folder
        {root_ / "no" / "such" / "t.json", "does not exist"},
        {root_ / "old.json" / "t.json", "Not a directory"},
        {root_ / "folder", "it is a folder"},
        {root_ / "pipe", "it is a named pipe"},
        {"/dev/null", "it is a device"},
        {root_ / "sock", "it is a socket"},
        {root_ / "dangling", "a link to nothing"},
        {data_ / "Kest-Ron", "the game's own files"},
        {data_ / "Kest-Ron.prev", "the game's own files"},
        {data_ / "Kest-Ron.bak", "the game's own files"},  // not there yet, but the save's
        {data_ / "Kest-Ron.tmp-0123456789ab", "the game's own files"},
        {data_ / "Kest-Ron.damaged-1700000000", "the game's own files"},
        {data_ / "preferences.json", "the game's own files"},
        {data_ / "preferences.json.damaged", "the game's own files"},
        {data_ / "secondgear.log", "the game's own files"},
        {data_ / "secondgear.log.old", "the game's own files"},
        {root_ / "data-link" / "Kest-Ron", "the game's own files"},
        {data_ / ".." / "data" / "preferences.json", "the game's own files"},
        {root_ / "save-link", "the game's own files"},
        {root_ / "readonly.json", "the file may not be written", true},
        {root_ / "locked" / "t.json", "may not be written", true},
        {"", "no file named"},
    };
    const auto before = Snapshot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        if (c.needsPermissions && root) continue;
        const std::string why = CheckOutputPath(c.path, data_);
        if (!c.refusal) {
            EXPECT_EQ(why, "");
            continue;
        }
        EXPECT_NE(why.find(c.refusal), std::string::npos) << why;
        // The reason must fit on one line.
        EXPECT_EQ(why.find('\n'), std::string::npos) << why;
    }
    // Compared after all the cases, so a probe file left behind by any of them would fail here.
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(OutputPathTest, AWriteReplacesTheFileWholeOrLeavesItAsItWas) {
    auto text = [](const std::string& bytes) {
        // Captures the bytes by value, since the returned writer outlives the reference parameter.
        return [bytes](const fs::path& temporary) { std::ofstream(temporary, std::ios::binary) << bytes; };
    };
    WriteThroughTemporary(root_ / "new.json", text("new"));
    EXPECT_EQ(Read(root_ / "new.json"), "new");

    fs::permissions(root_ / "old.json", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    WriteThroughTemporary(root_ / "old.json", text("replaced"));
    EXPECT_EQ(Read(root_ / "old.json"), "replaced");
    // The replaced file keeps mode 0640. A newly created temporary would otherwise bring its own
    // mode along through the rename.
    EXPECT_EQ(fs::status(root_ / "old.json").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // Through a link the file it points at changes, and the link stays.
    WriteThroughTemporary(root_ / "old-link", text("through"));
    EXPECT_TRUE(fs::is_symlink(root_ / "old-link"));
    EXPECT_EQ(Read(root_ / "old.json"), "through");

    const auto before = Snapshot();
    try {
        WriteThroughTemporary(root_ / "old.json", [](const fs::path& temporary) {
            std::ofstream(temporary, std::ios::binary) << "half";
            // Throws after half the bytes are written, so the old content survives only if the
            // target itself was not opened for writing.
            throw std::runtime_error("the disk is full");
        });
        ADD_FAILURE() << "no throw";
    } catch (const std::runtime_error& e) {
        // The error that comes out names the target the caller asked for and keeps the writer's
        // own reason.
        EXPECT_NE(std::string(e.what()).find((root_ / "old.json").string()), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("the disk is full"), std::string::npos) << e.what();
    }
    // A writer that leaves nothing, and a folder in the way of the rename.
    EXPECT_THROW(WriteThroughTemporary(root_ / "t.json", [](const fs::path& temporary) { fs::remove(temporary); }),
                 std::runtime_error);
    EXPECT_THROW(WriteThroughTemporary(root_ / "folder", text("x")), std::runtime_error);
    // After three failures the folder is as before: old.json still reads "through", t.json does
    // not exist and no temporary is left.
    EXPECT_EQ(Snapshot(), before);
}

}  // namespace
