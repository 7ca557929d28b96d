/*
 * Checks the encrypted save store from record fields down to the bytes and names on disk. Tests
 * write through one store and often read through a fresh one, so a result must come from the file
 * and not from memory. Others change the file behind the store's back and expect one kind of error
 * with the file left as it was. The fixture gives each test an empty folder that its stores and
 * its raw byte helpers share. Records declared with the SG_SAVED macros supply the values, and
 * their initializers are the defaults expected when a field is absent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/io/SaveFile.h"

namespace fs = std::filesystem;
using engine::SaveFileError;
using engine::SaveJson;
using engine::SaveStore;

namespace {

enum class Colour { Red = 1, Blue = 7 };

// Used inside Every as a plain field, in a list and behind a shared pointer. The defaulted
// comparison lets the tests compare whole nested values.
struct Inner {
    SG_SAVED(level, int) = 1;
    SG_SAVED(tag, std::optional<std::string>);
    SG_SAVE_RECORD(Inner);
    bool operator==(const Inner&) const = default;
};

// One field of every kind the records use.
struct Every {
    SG_SAVED(flag, bool) = true;
    SG_SAVED(count, int) = -1;
    SG_SAVED(stamp, int64_t) = 0;
    SG_SAVED(ratio, float) = 1.0f;
    SG_SAVED(amount, double) = 0;
    SG_SAVED(coins, std::string) = "1000";
    SG_SAVED(today, std::optional<std::string>);
    SG_SAVED(colour, Colour) = Colour::Red;
    SG_SAVED(ids, std::vector<int>);
    SG_SAVED(extra, std::optional<std::vector<int>>);
    SG_SAVED(days, std::vector<std::string>);
    // The maps keep insertion order, which the round trip has to preserve along with the contents.
    SG_SAVED(parts, engine::OrderedMap<int, engine::OrderedMap<int, std::vector<int>>>);
    SG_SAVED(byName, engine::OrderedMap<std::string, int>);
    SG_SAVED(locks, engine::OrderedMap<Colour, bool>);
    SG_SAVED(inner, Inner);
    SG_SAVED(inners, std::vector<Inner>);
    SG_SAVED(shared, std::vector<std::shared_ptr<Inner>>);
    SG_SAVED(floats, std::vector<float>);
    SG_SAVED(doubles, std::vector<double>);
    SG_SAVE_RECORD(Every);
};

// A field whose saved name is misspelt, under a clean member name.
struct Renamed {
    SG_SAVED(level, int) = 1;
    // The first argument names the member in code, the second the key in the file; only the second
    // is read or written.
    SG_SAVED_AS(isPerfect, "isPrefect", bool) = false;
    SG_SAVE_RECORD(Renamed);
};

// Compares representations instead of values: NaN equals itself here, and -0.0 differs from 0.0,
// neither of which holds with ==.
template <class T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
}

class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(::testing::TempDir()) /
               ("savefile-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Each call gives an independent store on the same folder, so a second one has to open the
    // file with nothing remembered from the first.
    std::unique_ptr<SaveStore> Store(std::string password = "7kqmwe2p") {
        SaveStore::Settings s;
        s.folder = dir_;
        s.password = std::move(password);
        s.iterations = 1000;  // the real count is slow by design
        return std::make_unique<SaveStore>(std::move(s));
    }
    // Reads the raw file around the store. A missing file gives an empty string, the same as an
    // empty file.
    std::string Bytes(const std::string& name) {
        std::ifstream in(dir_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream out(dir_ / name, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    // Counts direct entries of the folder, directories included.
    size_t FilesInFolder() {
        size_t n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_)) ++n;
        return n;
    }
    // Every way of reading or writing the file must refuse it with the one error.
    void ExpectRefused(SaveStore& store, const std::string& name) {
        // Taken before the operations so that a save or delete that touched the file on its way to
        // failing shows up afterwards.
        const std::string before = Bytes(name);
        for (auto op : {0, 1, 2, 3, 4}) {
            try {
                switch (op) {
                    case 0: store.Load<int>("k", name); break;
                    case 1: store.KeyExists("k", name); break;
                    case 2: store.Save("k", 5, name); break;
                    case 3: store.DeleteKey("k", name); break;
                    case 4: store.CreateBackup(name); break;
                }
                ADD_FAILURE() << "operation " << op << " accepted a bad file";
            } catch (const SaveFileError& e) {
                EXPECT_EQ(e.kind(), SaveFileError::Kind::Unreadable) << e.what();
                // The error text must not give away the password the fixture's files are written
                // with, even when the store under test uses another.
                EXPECT_EQ(std::string(e.what()).find("7kqmwe2p"), std::string::npos);
            }
        }
        EXPECT_EQ(Bytes(name), before) << "a file that cannot be read was changed";
        // Holds only if the caller has made no backup of this name beforehand.
        EXPECT_FALSE(fs::exists(dir_ / (name + ".bak")));
    }

    fs::path dir_;
};

TEST_F(SaveFileTest, EveryFieldKindRoundTripsExactly) {
    Every e;
    e.flag = false;
    e.count = std::numeric_limits<int>::min();
    // Equals 1099511627783, which needs more than 32 bits, so a field narrowed to int on the way
    // would show.
    e.stamp = (int64_t{1} << 40) + 7;
    e.ratio = 0.1f;
    e.amount = 1.0 / 3.0;
    // Sixty digits fit no integer type and no double exactly, so the amount has to stay text
    // throughout.
    e.coins = "123456789012345678901234567890123456789012345678901234567890";
    e.today = "";  // empty, not null
    e.colour = Colour::Blue;
    e.ids = {3, 1, 2};
    e.extra = std::nullopt;
    e.days = {"2024-01-02", ""};
    // Keys go in as 7 then 2, and under 7 as 4 then 1. A map that sorted them would give 2, 7 and
    // 1, 4 and fail the order checks below.
    e.parts[7][4] = {9, 9, 1};
    e.parts[2][6] = {};
    e.parts[7][1] = {5};
    e.byName["zeta"] = 1;
    e.byName["alpha"] = 2;
    e.locks[Colour::Blue] = true;
    e.locks[Colour::Red] = false;
    e.inner = {9, "x"};
    e.inners = {{2, std::nullopt}, {3, ""}};
    // The null entry must come back as null in its place, neither dropped nor turned into a
    // default record.
    e.shared = {std::make_shared<Inner>(Inner{4, "s"}), nullptr};
    // These include values plain JSON numbers cannot express, infinities and NaN, along with a
    // negative zero and the smallest subnormal, whose bits a careless conversion would lose.
    e.floats = {-0.0f, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max(),
                std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                std::numeric_limits<float>::quiet_NaN(), 16777217.0f, 3.4028e-38f};
    // The sum 0.1 + 0.2 is 0.30000000000000004, which needs 17 significant digits to read back to
    // the same bits.
    e.doubles = {-0.0, 0.1 + 0.2, std::numeric_limits<double>::denorm_min(), 1e308, 123456789.123456789};

    auto store = Store();
    store->Save("rec", e, "File");
    const Every r = Store()->Load<Every>("rec", "File");  // a new store derives the key again

    EXPECT_EQ(r.flag, e.flag);
    EXPECT_EQ(r.count, e.count);
    EXPECT_EQ(r.stamp, e.stamp);
    EXPECT_EQ(std::memcmp(&r.ratio, &e.ratio, sizeof(float)), 0);
    EXPECT_EQ(std::memcmp(&r.amount, &e.amount, sizeof(double)), 0);
    EXPECT_EQ(r.coins, e.coins);
    // An empty text and no text are different states; merging them would fail here.
    ASSERT_TRUE(r.today.has_value());
    EXPECT_EQ(*r.today, "");
    EXPECT_EQ(r.colour, Colour::Blue);
    EXPECT_EQ(r.ids, e.ids);
    EXPECT_FALSE(r.extra.has_value());
    EXPECT_EQ(r.days, e.days);
    EXPECT_EQ(r.parts, e.parts);  // order-sensitive comparison
    EXPECT_EQ(r.parts.begin()->first, 7);
    EXPECT_EQ(r.parts.at(7).begin()->first, 4);
    EXPECT_EQ(r.byName.begin()->first, "zeta");
    EXPECT_EQ(r.locks, e.locks);
    EXPECT_EQ(r.inner, e.inner);
    EXPECT_EQ(r.inners, e.inners);
    ASSERT_EQ(r.shared.size(), 2u);
    ASSERT_TRUE(r.shared[0]);
    EXPECT_EQ(*r.shared[0], *e.shared[0]);
    EXPECT_FALSE(r.shared[1]);
    EXPECT_TRUE(SameBits(r.floats, e.floats));
    EXPECT_TRUE(SameBits(r.doubles, e.doubles));
}

TEST_F(SaveFileTest, MissingFieldsKeepDefaultsAndUnknownOnesAreIgnored) {
    auto store = Store();
    // Writing raw JSON allows a record that the current struct could not produce: some fields
    // gone, some unknown, some null.
    store->SaveValue("rec",
                     SaveJson::parse(R"({"count": 5, "later": [1, 2], "inner": {"tag": null, "more": 1},
                                         "coins": null, "today": null, "shared": [null, {}]})"),
                     "File");
    const Every r = store->Load<Every>("rec", "File");
    EXPECT_EQ(r.count, 5);
    EXPECT_TRUE(r.flag);
    EXPECT_EQ(r.ratio, 1.0f);
    EXPECT_EQ(r.coins, "1000");  // null cannot be held by a plain text: the default stays
    EXPECT_FALSE(r.today.has_value());
    // The saved inner object has no level, so defaults apply inside nested records too, not just
    // at the top.
    EXPECT_EQ(r.inner.level, 1);
    EXPECT_FALSE(r.inner.tag.has_value());
    ASSERT_EQ(r.shared.size(), 2u);
    EXPECT_FALSE(r.shared[0]);
    // An empty object still makes a record, filled with defaults, while the null beside it stays a
    // null pointer.
    ASSERT_TRUE(r.shared[1]);
    EXPECT_EQ(r.shared[1]->level, 1);
}

TEST(SaveCodec, AFieldKeepsItsSavedNameUnderAnotherMemberName) {
    Renamed r;
    r.isPerfect = true;
    // Fields are written in the order they are declared, without spaces.
    EXPECT_EQ(engine::SaveText(r), R"({"level":1,"isPrefect":true})");
    Renamed back;
    engine::SaveRead(R"({"isPrefect":true})", back);
    EXPECT_TRUE(back.isPerfect);
    Renamed byMember;
    // The member name counts as an unknown key: it is ignored without an error and the default
    // false stays.
    engine::SaveRead(R"({"isPerfect":true})", byMember);  // not a saved name
    EXPECT_FALSE(byMember.isPerfect);
}

TEST_F(SaveFileTest, ValuesOfTheWrongShapeAreReportedWithTheirPath) {
    struct Case {
        const char* json;
        const char* path;
    };
    // Each path names the innermost bad value, with object keys joined by dots and list positions
    // in brackets. For ids holding 1 and true, the second element is at fault, hence ids.[1]. The
    // value 2147483648 is one above the largest int and must be reported, not wrapped.
    const Case cases[] = {
        {R"({"count": "5"})", "count"},
        {R"({"count": 2147483648})", "count"},
        {R"({"stamp": 1.5})", "stamp"},
        {R"({"ratio": "fast"})", "ratio"},
        {R"({"ids": [1, true]})", "ids.[1]"},
        {R"({"parts": {"7": {"x": []}}})", "parts.7.x"},
        {R"({"parts": {"7": {"1": {}}}})", "parts.7.1"},
        {R"({"inners": [{"level": []}]})", "inners.[0].level"},
        {R"({"flag": 1})", "flag"},
    };
    auto store = Store();
    for (const auto& c : cases) {
        // Saving raw JSON checks no field types, so the bad value is noticed only when it is
        // loaded as a record.
        store->SaveValue("rec", SaveJson::parse(c.json), "File");
        try {
            store->Load<Every>("rec", "File");
            ADD_FAILURE() << c.json;
        } catch (const SaveFileError& e) {
            EXPECT_EQ(e.kind(), SaveFileError::Kind::BadValue);
            // The "at " before and the colon after pin down the whole path, so a message naming
            // just a part of it does not pass.
            EXPECT_NE(std::string(e.what()).find(std::string("at ") + c.path + ":"), std::string::npos)
                << e.what();
        }
    }
}

TEST_F(SaveFileTest, KeysOperationsAndPlainValues) {
    auto store = Store();
    EXPECT_FALSE(store->FileExists("Normal"));
    EXPECT_FALSE(store->KeyExists("a", "Normal"));
    // With a fallback argument a missing file or key gives the fallback; without one, as in the
    // next line, it throws.
    EXPECT_EQ(store->Load<int>("a", "Normal", 42), 42);
    EXPECT_THROW(store->Load<int>("a", "Normal"), SaveFileError);
    store->DeleteKey("a", "Normal");  // nothing to do, no file made
    EXPECT_FALSE(store->FileExists("Normal"));

    store->Save("b", std::string("two"), "Normal");
    store->Save("a", 1, "Normal");
    store->Save("b", std::string("deux"), "Normal");  // a rewrite keeps its place
    EXPECT_EQ(store->Keys("Normal"), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(store->Load<std::string>("b", "Normal"), "deux");
    // A stored value wins over the fallback.
    EXPECT_EQ(store->Load<int>("a", "Normal", 0), 1);

    store->DeleteKey("a", "Normal");
    EXPECT_FALSE(store->KeyExists("a", "Normal"));
    EXPECT_TRUE(store->KeyExists("b", "Normal"));

    store->CopyFile("Normal", "Other");
    // Copying a missing file is quietly accepted and creates nothing.
    store->CopyFile("Missing", "Other2");
    EXPECT_FALSE(store->FileExists("Other2"));
    EXPECT_EQ(store->Load<std::string>("b", "Other"), "deux");
    store->DeleteFile("Normal");
    // Deleting twice is allowed; the second call finds nothing to do.
    store->DeleteFile("Normal");
    EXPECT_FALSE(store->FileExists("Normal"));
    // The repeated saves above left a previous file, and deleting the save must take it along.
    EXPECT_FALSE(fs::exists(dir_ / "Normal.prev"));

    // Names that are absolute, climb with dots or stand for the folder itself throw, even for a
    // mere existence check.
    for (const char* bad : {"", "../x", "/etc/passwd", "a/../../b", "."})
        EXPECT_THROW(store->FileExists(bad), SaveFileError) << bad;
}

TEST_F(SaveFileTest, EveryWriteHasAFreshNonceUnderTheFileSalt) {
    auto store = Store();
    store->Save("a", 1, "F");
    const std::string first = Bytes("F");
    store->Save("a", 1, "F");
    const std::string second = Bytes("F");
    // The same key and value give the same length, so the fixed offsets below line up in both
    // files.
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(first.substr(0, 4), "SGSV");
    // Magic, version and iterations fill bytes 0 to 8, the salt bytes 9 to 24 and the nonce bytes
    // 25 to 36. A change to the header layout has to move these offsets.
    EXPECT_EQ(first.substr(0, 25), second.substr(0, 25));   // magic, version, iterations, salt
    // The salt, and so the derived key, stays the same between writes to one file; reusing a nonce
    // under one key would undermine the encryption.
    EXPECT_NE(first.substr(25, 12), second.substr(25, 12));  // nonce
    EXPECT_EQ(Bytes("F.prev"), first);                        // the replaced file stays beside it
    store->Save("a", 1, "G");
    EXPECT_NE(Bytes("G").substr(9, 16), first.substr(9, 16));  // each file its own salt
}

TEST_F(SaveFileTest, WrongPasswordIsRefusedAndTheFileKept) {
    Store()->Save("k", 1, "F");
    auto other = Store("another1");
    ExpectRefused(*other, "F");
    // The right password still opens the file after all the refused attempts, including the save
    // and the delete.
    EXPECT_EQ(Store()->Load<int>("k", "F"), 1);
}

TEST_F(SaveFileTest, AFlippedByteAnywhereIsRefused) {
    Store()->Save("k", 123, "F");
    const std::string good = Bytes("F");
    auto store = Store();
    for (size_t i = 0; i < good.size(); ++i) {
        std::string bad = good;
        // Flips one bit per byte, moving through the bit positions: byte 0 gets bit 0, byte 9 gets
        // bit 1. Header bytes are covered as well as the encrypted part.
        bad[i] = static_cast<char>(bad[i] ^ (1 << (i % 8)));
        Write("F", bad);
        SCOPED_TRACE("byte " + std::to_string(i));
        ExpectRefused(*store, "F");
    }
}

TEST_F(SaveFileTest, ATruncatedOrForeignFileIsRefused) {
    Store()->Save("k", 123, "F");
    const std::string good = Bytes("F");
    auto store = Store();
    // Starts at length 0, so an empty file is refused like any other cut one and not taken for a
    // new save. The full length is left out because that file is good.
    for (size_t n = 0; n < good.size(); ++n) {
        Write("F", good.substr(0, n));
        SCOPED_TRACE("length " + std::to_string(n));
        ExpectRefused(*store, "F");
    }
    // Readable JSON without the header must not be accepted as an unencrypted save.
    Write("F", "{\"k\": 1}");
    ExpectRefused(*store, "F");
}

TEST_F(SaveFileTest, AWriteThatFailsMidwayLeavesThePreviousFile) {
    Store()->Save("k", 1, "F");
    for (const char* stage : {"partial-write", "before-rename"}) {
        SaveStore::Settings s;
        s.folder = dir_;
        s.password = "7kqmwe2p";
        // The store calls this hook with the name of the step it has reached; throwing at the
        // chosen one stands in for a disk error there.
        s.faultForTests = [stage](std::string_view at) {
            if (at == stage) throw SaveFileError(SaveFileError::Kind::Io, "disk full");
        };
        SaveStore failing(std::move(s));
        EXPECT_THROW(failing.Save("k", 2, "F"), SaveFileError) << stage;
        // A fresh store reads the disk, so the old value 1 proves the file itself survived, not
        // just the failing store's memory.
        EXPECT_EQ(Store()->Load<int>("k", "F"), 1) << stage;
        for (const auto& e : fs::directory_iterator(dir_))
            EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
    }
}

TEST_F(SaveFileTest, KeepingThePreviousFileLeavesNoOtherNameWhenItIsKeptAlready) {
    auto store = Store();
    store->Save("k", 1, "F");
    store->Save("k", 2, "F");
    // Another writer kept this very file as ".prev" in between (or a kill came
    // between the two renames): both names are one file.
    fs::remove(dir_ / "F.prev");
    // A POSIX rename between two names of the same file succeeds but does nothing, so a temporary
    // name meant to replace F.prev could be left behind.
    fs::create_hard_link(dir_ / "F", dir_ / "F.prev");
    const std::string second = Bytes("F");
    store->Save("k", 3, "F");
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    // Directory iteration has no set order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"F", "F.prev"}));
    EXPECT_EQ(Bytes("F.prev"), second);
    EXPECT_EQ(store->Load<int>("k", "F"), 3);
}

TEST_F(SaveFileTest, LeftoversAreTheFilesOwnTemporaryNamesOnly) {
    auto store = Store();
    store->Save("k", 1, "F");
    store->Save("k", 2, "F");
    store->CreateBackup("F");
    // The store's own temporary names end in exactly 12 lowercase hex digits, after .tmp-, .prev-
    // or .bak.tmp-.
    const std::vector<std::string> removed = {"F.tmp-0123456789ab", "F.prev-a1b2c3d4e5f6", "F.bak.tmp-00000000ffff"};
    // Near misses that must survive: uppercase digits, 13 digits, no digits, ordinary words, and
    // names that belong to FF or G.
    const std::vector<std::string> kept = {
        "F",        "F.prev",          "F.bak",         "F.damaged-1700000000", "F.damaged-1700000000-2",
        "FF.tmp-0123456789ab",         "G.tmp-0123456789ab",  // other files' names
        "F.tmp-notes", "F.tmp-0123456789AB", "F.prev-0123456789abc", "F.tmp-"};  // not names the store makes
    for (const auto& name : removed) Write(name, "x");
    for (const auto& name : kept)
        if (!fs::exists(dir_ / name)) Write(name, "x");
    // The name fits the pattern exactly, so only the check for a regular file keeps it.
    fs::create_directory(dir_ / "F.tmp-ffffffffffff");  // not a file

    EXPECT_EQ(store->RemoveLeftovers("F"), removed.size());
    for (const auto& name : removed) EXPECT_FALSE(fs::exists(dir_ / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(fs::exists(dir_ / name)) << name;
    EXPECT_TRUE(fs::is_directory(dir_ / "F.tmp-ffffffffffff"));
    EXPECT_EQ(store->Load<int>("k", "F"), 2);
    EXPECT_EQ(store->RemoveLeftovers("F"), 0u);
}

TEST_F(SaveFileTest, BackupIsMadeOnlyOfAReadableFileAndRestores) {
    auto store = Store();
    // With no file there is nothing to back up or restore, and both calls answer false instead of
    // throwing.
    EXPECT_FALSE(store->CreateBackup("F"));
    EXPECT_FALSE(store->RestoreBackup("F"));
    store->Save("k", 1, "F");
    EXPECT_TRUE(store->CreateBackup("F"));
    store->Save("k", 2, "F");
    EXPECT_TRUE(store->RestoreBackup("F"));
    EXPECT_EQ(store->Load<int>("k", "F"), 1);

    // A damaged file is set aside, not lost, when the backup comes back.
    Write("F", "garbage that is long enough to look like a header and a tag");
    const size_t before = FilesInFolder();
    // The backup outlives a restore: this second one succeeds with no new backup made in between.
    EXPECT_TRUE(store->RestoreBackup("F"));
    EXPECT_EQ(store->Load<int>("k", "F"), 1);
    // The one extra entry is the damaged file under its new name; the restored save takes the
    // place it left.
    EXPECT_EQ(FilesInFolder(), before + 1);
}

TEST_F(SaveFileTest, SetAsideKeepsAnUnreadableFile) {
    Write("F", "not a save");
    auto store = Store();
    // Gives the new path, or nothing when there is no such file. The content is moved as it is,
    // without being decoded.
    auto aside = store->SetAside("F");
    ASSERT_TRUE(aside);
    EXPECT_FALSE(store->FileExists("F"));
    std::ifstream in(*aside);
    std::string kept;
    std::getline(in, kept);
    EXPECT_EQ(kept, "not a save");
    // The name is free again, so a new save starts cleanly where the unreadable file used to block
    // it.
    store->Save("k", 1, "F");
    EXPECT_EQ(store->Load<int>("k", "F"), 1);
    EXPECT_FALSE(store->SetAside("Nothing"));
}

TEST(SavePassword, OptionThenEnvironmentThenBuiltIn) {
    ::unsetenv(engine::SavePassword::kEnvVar);
    // The variable is cleared first because a value inherited from the shell would win over the
    // built-in one.
    EXPECT_EQ(engine::SavePassword::Resolve(std::nullopt, "7kqmwe2p"), "7kqmwe2p");
    ::setenv(engine::SavePassword::kEnvVar, "fromenv1", 1);
    EXPECT_EQ(engine::SavePassword::Resolve(std::nullopt, "7kqmwe2p"), "fromenv1");
    EXPECT_EQ(engine::SavePassword::Resolve(std::string("option12"), "7kqmwe2p"), "option12");
    ::unsetenv(engine::SavePassword::kEnvVar);
    // Relies on PATH being set where the tests run.
    EXPECT_EQ(engine::SavePassword::FromEnv("PATH"), std::getenv("PATH"));
    // A source named explicitly but absent is an error; it does not fall back to another password.
    EXPECT_THROW(engine::SavePassword::FromEnv("SG_SURELY_NOT_SET_1234"), std::runtime_error);
    EXPECT_THROW(engine::SavePassword::FromFile("/nonexistent/pw"), std::runtime_error);
}

}  // namespace

namespace {

TEST_F(SaveFileTest, AFileChangedBySomeoneElseIsReadAgainBeforeASave) {
    auto a = Store();
    auto b = Store();
    a->Save("k", 1, "F");
    b->Save("k", 2, "F");
    b->Save("j", 5, "F");
    // Store a last saw only k = 1. Writing that view plus m would lose j and put k back to 1, so
    // it has to take in the changed file first and then add its own key.
    a->Save("m", 3, "F");  // must not write back its own older view of the file
    auto c = Store();
    EXPECT_EQ(c->Keys("F"), (std::vector<std::string>{"k", "j", "m"}));
    EXPECT_EQ(c->Load<int>("k", "F"), 2);
    EXPECT_EQ(c->Load<int>("j", "F"), 5);
    // The first store also sees the key that the second one added.
    EXPECT_EQ(a->Load<int>("j", "F"), 5);
}

}  // namespace
