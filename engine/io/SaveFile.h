#pragma once
// The encrypted save files: each file holds keyed values (JSON inside AES-256-GCM).
//
// File layout, version 1 (all integers little endian):
//
//   offset  size  content
//   0       4     magic "SGSV"
//   4       1     format version (1)
//   5       4     PBKDF2 iteration count
//   9       16    salt (random, made when the file is first written)
//   25      12    nonce (random, fresh at every write)
//   37      n     ciphertext of the document
//   37 + n  16    GCM tag
//
// The 37 header bytes are authenticated with the ciphertext, so a change to any
// byte of the file fails the tag. The key is PBKDF2-HMAC-SHA256(password, salt,
// iterations), 32 bytes; a store derives it once per salt and keeps it. The
// document is one UTF-8 JSON object: key -> value (see SaveCodec.h).
//
// A store remembers each file it read or wrote (by device, inode, size and
// modification time), so a save does not decrypt and parse the file again
// unless something else changed it.
//
// Writes are atomic: a temporary file in the same folder is written, synced and
// renamed over the file, and the folder is synced. The file that was replaced
// stays beside it as "<name>.prev". Changing a key reads the whole file first,
// so a file that cannot be read is never overwritten. "<name>.bak" is the
// explicit backup of CreateBackup/RestoreBackup.
//
// Any failure is a SaveFileError (SaveError.h); nothing is half-read.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/SaveCodec.h"
#include "engine/io/SaveError.h"

namespace engine {

class SaveStore {
public:
    static constexpr uint32_t kDefaultIterations = 600000;
    // A file names its own round count: more than about eight times the default
    // would hold the start-up for many seconds, so such a header reads as damage.
    static constexpr uint32_t kMaxIterations = 5000000;
    // A late-game save is about 1 MB; a foreign file is not read whole into memory.
    static constexpr uint64_t kMaxFileSize = 512ull << 20;

    struct Settings {
        std::filesystem::path folder;  // where the files live
        std::string password;
        uint32_t iterations = kDefaultIterations;  // for files this store creates
        // Tests only: called at "partial-write" (half the bytes are in the
        // temporary file) and "before-rename"; a throw there aborts the write.
        std::function<void(std::string_view stage)> faultForTests;
    };

    explicit SaveStore(Settings settings);
    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    const std::filesystem::path& Folder() const { return settings_.folder; }
    // The path of a file name: relative, inside the folder; else BadName.
    std::filesystem::path PathOf(std::string_view file) const;

    bool FileExists(std::string_view file) const;
    // False when the file does not exist; throws when it cannot be read.
    bool KeyExists(std::string_view key, std::string_view file);
    // Keys in file order (empty for a missing file).
    std::vector<std::string> Keys(std::string_view file);

    template <class T>
    void Save(std::string_view key, const T& value, std::string_view file) {
        SaveRaw(key, SaveText(value), file);
    }
    // A missing file or key throws SaveFileError(MissingKey).
    template <class T>
    T Load(std::string_view key, std::string_view file) {
        const std::string* text = ValueText(key, file);
        if (!text) ThrowMissingKey(key, file);
        return DecodeAs<T>(*text, key, file);
    }
    template <class T>
    T Load(std::string_view key, std::string_view file, T fallback) {
        const std::string* text = ValueText(key, file);
        if (!text) return fallback;
        return DecodeAs<T>(*text, key, file);
    }

    // The stored value as a document; false when the file or key is absent.
    bool LoadJson(std::string_view key, std::string_view file, SaveJson& out);
    void SaveValue(std::string_view key, const SaveJson& value, std::string_view file);
    // The whole document, read afresh; none when the file does not exist.
    std::optional<SaveJson> ReadDocument(std::string_view file);

    // Does nothing when the file or key is absent.
    void DeleteKey(std::string_view key, std::string_view file);
    // Removes the file and its ".prev"; keeps its explicit backup.
    void DeleteFile(std::string_view file);
    // Copies the file's bytes when it exists.
    void CopyFile(std::string_view from, std::string_view to);
    // Copies a readable file to "<name>.bak"; false when the file does not exist.
    bool CreateBackup(std::string_view file);
    // Puts "<name>.bak" back in place of the file; false when there is no backup.
    bool RestoreBackup(std::string_view file);

    // Moves an unreadable file out of the way ("<name>.damaged-<unix time>") so a
    // new one can be written without losing it; gives the new path, or none when
    // the file does not exist.
    std::optional<std::filesystem::path> SetAside(std::string_view file);

    // The longest name this store gives a file of its own beside `file` (its
    // temporary names, ".prev", ".bak", a kept damaged copy), in bytes.
    static size_t LongestNameBeside(std::string_view file);

    // Removes what interrupted writes of the file left beside it: its temporary
    // names "<name>.tmp-*", "<name>.prev-*" and "<name>.bak.tmp-*" as this store
    // makes them. Only for the folder's one owner (a writer may be using them
    // otherwise); a kept damaged file is never touched. Gives how many went.
    size_t RemoveLeftovers(std::string_view file);

    // Reads any file path (support tools); none when it does not exist.
    std::optional<SaveJson> ReadPath(const std::filesystem::path& path);

private:
    template <class T>
    T DecodeAs(const std::string& text, std::string_view key, std::string_view file) {
        T value{};
        try {
            SaveRead(text, value);
        } catch (const SaveValueError& e) {
            ThrowBadValue(key, file, e);
        } catch (const SaveSyntaxError&) {
            ThrowDamaged(file);  // the text was checked when the file was read: only a fault gets here
        }
        return value;
    }
    // The stored JSON text of a key; null when the file or key is absent. Valid
    // until the store is next used.
    const std::string* ValueText(std::string_view key, std::string_view file);
    // jsonText is one JSON value, as SaveText writes it.
    void SaveRaw(std::string_view key, std::string jsonText, std::string_view file);
    [[noreturn]] static void ThrowMissingKey(std::string_view key, std::string_view file);
    [[noreturn]] static void ThrowBadValue(std::string_view key, std::string_view file, const SaveValueError& e);
    [[noreturn]] static void ThrowDamaged(std::string_view file);

    // What a file is on disk; a file we wrote or read keeps it until changed.
    struct FileId {
        uint64_t dev = 0, ino = 0, size = 0;
        int64_t mtimeSec = 0, mtimeNsec = 0;
        bool operator==(const FileId&) const = default;
    };
    // A readable file as last read or written: its key parameters and each
    // value as JSON text, in file order. A save rewrites one value, so the
    // others need no second parse.
    struct Entry {
        FileId id;
        std::string salt;
        uint32_t iterations = 0;
        std::vector<std::pair<std::string, std::string>> values;
    };

    // The file's entry; null when the file does not exist; throws when it cannot be read.
    Entry* Current(const std::filesystem::path& path);
    // Writes the entry's values to the file; on failure the entry is dropped.
    void Write(const std::filesystem::path& path, Entry& entry);

    std::optional<std::string> ReadBytes(const std::filesystem::path& path, FileId* id = nullptr) const;
    // Decrypts and checks a file: its values as JSON texts, in file order.
    std::vector<std::pair<std::string, std::string>> Open(const std::filesystem::path& path, const std::string& bytes,
                                                          std::string* salt, uint32_t* iterations);
    std::string Seal(std::string plain, const std::string& salt, uint32_t iterations);
    // keepPrevious: the replaced file stays as "<name>.prev". Gives the new file's id.
    FileId ReplaceAtomically(const std::filesystem::path& path, const std::string& bytes, bool keepPrevious);
    void KeepPrevious(const std::filesystem::path& path);
    const std::array<unsigned char, 32>& KeyFor(const std::string& salt, uint32_t iterations);
    bool Readable(const std::filesystem::path& path);

    Settings settings_;
    std::map<std::string, std::array<unsigned char, 32>> keys_;  // salt + iterations -> key
    std::map<std::string, Entry> files_;                         // by path
};

// The save password setting. An explicit value (from a command-line option)
// wins, then the environment variable SECONDGEAR_SAVE_PASSWORD, then the
// built-in default. The value is never logged.
struct SavePassword {
    static constexpr const char* kEnvVar = "SECONDGEAR_SAVE_PASSWORD";
    static std::string Resolve(const std::optional<std::string>& fromOption, std::string_view builtIn);
    // The command-line forms: "--save-password-env NAME" reads the variable NAME,
    // "--save-password-file PATH" the first line of a file, so the secret never
    // stands on a command line. Throws std::runtime_error when it is missing.
    static std::string FromEnv(const std::string& name);
    static std::string FromFile(const std::filesystem::path& path);
};

}  // namespace engine
