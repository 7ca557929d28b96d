/*
 * Stores keyed JSON values in save files encrypted with AES-256-GCM, using a key derived from the
 * password. Loads and saves go through Current, which decrypts a file once and reuses the cached
 * entry until the file's stat identity changes. Saves edit that entry, then Write joins it into
 * one JSON object, Seal encrypts it, and ReplaceAtomically puts it in place through a synced
 * temporary file and a rename. Backup, restore and copy move the encrypted bytes as they are. The
 * password helpers at the end run before a store exists, since the store takes its password in its
 * settings.
 */
#include "engine/io/SaveFile.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>

#include "engine/util/Log.h"
#include "engine/util/Text.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr char kMagic[4] = {'S', 'G', 'S', 'V'};
constexpr uint8_t kVersion = 1;
constexpr size_t kSaltSize = 16;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;
// The layout is magic at 0, version at 4, iterations at 5, salt at 9, nonce at 25 and ciphertext
// from 37, with the tag in the last 16 bytes. Open and Seal both use these offsets directly, so a
// change here must be made in both.
constexpr size_t kHeaderSize = 4 + 1 + 4 + kSaltSize + kNonceSize;

// Only the last part of the path goes into messages, so the folder is not shown.
std::string Quoted(const fs::path& p) { return Quote(p.filename().string()); }

[[noreturn]] void Unreadable(const fs::path& p, const std::string& why) {
    throw SaveFileError(SaveFileError::Kind::Unreadable, "The save file " + Quoted(p) + " cannot be read: " + why);
}

// The caller hands over the error number because building the message could change errno before it
// is read.
[[noreturn]] void IoError(const std::string& what, const fs::path& p, int err) {
    throw SaveFileError(SaveFileError::Kind::Io,
                        "Could not " + what + " " + Quoted(p) + ": " + std::strerror(err));
}

std::string RandomBytes(size_t n) {
    std::string out(n, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(n)) != 1)
        throw SaveFileError(SaveFileError::Kind::Io, "No random source for the save file");
    return out;
}

// Temporary names end in this many random bytes, in hex.
constexpr size_t kTempNameBytes = 6;
// One mark for each way a temporary arises: replacing the save, keeping the previous one, and
// replacing the backup, whose own name already ends in .bak. A new kind of temporary must be added
// here or RemoveLeftovers will not find it.
constexpr std::string_view kTempMarks[] = {".tmp-", ".prev-", ".bak.tmp-"};

std::string Hex(const std::string& bytes) {
    static const char* d = "0123456789abcdef";
    std::string s;
    // The bytes are taken as unsigned because a negative char would give a negative index into the
    // digits. Byte 0x3F becomes "3f".
    for (unsigned char c : bytes) {
        s += d[c >> 4];
        s += d[c & 15];
    }
    return s;
}

std::string TempSuffix(std::string_view mark) { return std::string(mark) + Hex(RandomBytes(kTempNameBytes)); }

// A temporary name of the file `base`, as TempSuffix makes them.
bool IsTemporaryName(std::string_view base, std::string_view name) {
    // For the base "a.sav", "a.sav.tmp-0123456789ab" matches, while "a.sav2.tmp-0123456789ab" does
    // not, because "2.tmp-" starts with no mark. The exact count of 12 hex digits keeps ordinary
    // files with similar names out.
    if (!name.starts_with(base)) return false;
    name.remove_prefix(base.size());
    for (std::string_view mark : kTempMarks) {
        if (!name.starts_with(mark)) continue;
        const std::string_view random = name.substr(mark.size());
        if (random.size() == 2 * kTempNameBytes &&
            random.find_first_not_of("0123456789abcdef") == std::string_view::npos)
            return true;
    }
    return false;
}

// Writes the lowest byte first whatever the machine's byte order: 100000 is 0x000186A0 and is
// stored as A0 86 01 00.
void PutLe32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The caller must make sure that four bytes exist at the offset. The step through unsigned char
// stops a byte such as 0xA0 from being sign-extended over the higher bits.
uint32_t GetLe32(const std::string& s, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(s[at + i])) << (8 * i);
    return v;
}

// Frees the context on every way out, including the throws in Open and Seal. The context may be
// null after a failed allocation, which both callers test first. It must not be copied, or the
// same context would be freed twice.
struct CipherCtx {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ~CipherCtx() { EVP_CIPHER_CTX_free(ctx); }
};

// Feeds data through the cipher in pieces that fit its int length.
bool Update(EVP_CIPHER_CTX* ctx, unsigned char* out, const unsigned char* in, size_t n) {
    // 1 << 30 fits in an int, so the cast below cannot overflow.
    constexpr size_t kChunk = 1 << 30;
    size_t done = 0;
    while (done < n) {
        const int len = static_cast<int>(std::min(kChunk, n - done));
        int outLen = 0;
        // A null out feeds the data as authenticated but unencrypted input, which is how the
        // header is covered. GCM puts out as many bytes as it takes in, so one offset serves both
        // buffers.
        if (EVP_CipherUpdate(ctx, out ? out + done : nullptr, &outLen, in + done, len) != 1) return false;
        done += static_cast<size_t>(len);
    }
    return true;
}

// A write may take fewer bytes than asked, so the loop moves on by what was taken, and it repeats
// a call that a signal interrupted.
void WriteAll(int fd, const char* data, size_t n, const fs::path& p) {
    while (n > 0) {
        const ssize_t w = ::write(fd, data, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            IoError("write", p, errno);
        }
        data += w;
        n -= static_cast<size_t>(w);
    }
}

// A rename lives in the folder, so the folder is synced too for the new name to survive a power
// loss. This is best effort: the file is already in place by then, and a failure is not reported.
void SyncFolder(const fs::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

fs::path WithSuffix(const fs::path& p, std::string_view suffix) {
    fs::path out = p;
    out += std::string(suffix);
    return out;
}

// The members of a document (one JSON object) as key and value text, checked
// through; a key given twice keeps its first place and its last value.
std::vector<std::pair<std::string, std::string>> SplitDocument(std::string_view text) {
    // Values stay as raw text, so a value nobody touches is written back exactly as it was read.
    // For {"a":1,"b":2,"a":3} the result is a with 3, then b with 2.
    std::vector<std::pair<std::string, std::string>> out;
    SaveReader r(text);
    r.SkipByteOrderMark();
    if (r.Peek() != SaveReader::Kind::Object) r.Fail("expected an object");
    if (r.BeginObject()) do {
            std::string key(r.ReadKey());
            r.Peek();
            const char* start = r.Position();
            r.Skip();
            std::string value(start, r.Position());
            auto it = std::find_if(out.begin(), out.end(), [&](const auto& kv) { return kv.first == key; });
            if (it != out.end()) it->second = std::move(value);
            else out.emplace_back(std::move(key), std::move(value));
        } while (r.MoreMembers());
    r.Finish();
    return out;
}

// The identity by which Current decides whether its cached entry still matches the file. Each
// replacement makes a new file, so the inode normally changes even when size and time do not.
template <class Id>
Id IdFrom(const struct stat& st) {
    Id id;
    id.dev = static_cast<uint64_t>(st.st_dev);
    id.ino = static_cast<uint64_t>(st.st_ino);
    id.size = static_cast<uint64_t>(st.st_size);
    id.mtimeSec = static_cast<int64_t>(st.st_mtim.tv_sec);
    id.mtimeNsec = static_cast<int64_t>(st.st_mtim.tv_nsec);
    return id;
}

}  // namespace

SaveStore::SaveStore(Settings settings) : settings_(std::move(settings)) {
    // Open refuses a count of zero or above the maximum, so a file sealed with one could not be
    // read again.
    if (settings_.iterations == 0 || settings_.iterations > kMaxIterations) settings_.iterations = kDefaultIterations;
}

SaveStore::~SaveStore() {
    // OPENSSL_cleanse is used because the compiler may drop a plain memset on memory that is about
    // to be freed.
    for (auto& [_, key] : keys_) OPENSSL_cleanse(key.data(), key.size());
    if (!settings_.password.empty()) OPENSSL_cleanse(settings_.password.data(), settings_.password.size());
}

// Checks the name part by part before joining it to the folder. "slots/a.sav" passes; "../a.sav",
// "./a.sav", "/a.sav" and "slots/" are refused, the last because its final part is empty.
fs::path SaveStore::PathOf(std::string_view file) const {
    const fs::path rel{std::string(file)};
    bool ok = !file.empty() && rel.is_relative() && !rel.has_root_name();
    for (const auto& part : rel) {
        const auto s = part.string();
        if (s == ".." || s == "." || s.empty()) ok = false;
    }
    if (!ok)
        throw SaveFileError(SaveFileError::Kind::BadName,
                            Quote(file) + " is not a save file name inside the save folder");
    return settings_.folder / rel;
}

// A folder or a failed lookup counts as no file, but a bad name still throws from PathOf.
bool SaveStore::FileExists(std::string_view file) const {
    std::error_code ec;
    return fs::is_regular_file(PathOf(file), ec);
}

// Only a missing file gives nullopt; every other failure throws, so callers never take an
// unreadable file for an absent one.
std::optional<std::string> SaveStore::ReadBytes(const fs::path& path, FileId* id) const {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        IoError("open", path, errno);
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } guard{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) IoError("read", path, errno);
    if (!S_ISREG(st.st_mode)) IoError("read", path, EISDIR);
    // The identity comes from the open descriptor, so it belongs to the very file whose bytes are
    // read, even if the path is replaced meanwhile.
    if (id) *id = IdFrom<FileId>(st);
    // Checked before the reserve, so a huge file costs no memory. The loop checks again because
    // the file can grow while it is being read.
    if (static_cast<uint64_t>(st.st_size) > kMaxFileSize) Unreadable(path, "it is far too large to be a save.");
    std::string bytes;
    bytes.reserve(static_cast<size_t>(st.st_size));
    char buf[1 << 16];
    for (;;) {
        const ssize_t r = ::read(fd, buf, sizeof buf);
        if (r < 0) {
            if (errno == EINTR) continue;
            IoError("read", path, errno);
        }
        if (r == 0) break;
        bytes.append(buf, static_cast<size_t>(r));
        if (bytes.size() > kMaxFileSize) Unreadable(path, "it is far too large to be a save.");
    }
    return bytes;
}

// Derivation is slow by design, so each pair of salt and iteration count is derived once and kept.
// The password is not part of the cache key and must therefore stay the same for the life of the
// store.
const std::array<unsigned char, 32>& SaveStore::KeyFor(const std::string& salt, uint32_t iterations) {
    std::string id = salt;
    PutLe32(id, iterations);
    auto it = keys_.find(id);
    if (it != keys_.end()) return it->second;
    std::array<unsigned char, 32> key{};
    if (PKCS5_PBKDF2_HMAC(settings_.password.data(), static_cast<int>(settings_.password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          static_cast<int>(iterations), EVP_sha256(), static_cast<int>(key.size()),
                          key.data()) != 1)
        throw SaveFileError(SaveFileError::Kind::Io, "Could not derive the save key");
    return keys_.emplace(std::move(id), key).first->second;
}

// Checks the header, decrypts, and splits the content into members. The two outputs are set only
// on success and may be null; Current keeps them so that the next save can reuse the salt and its
// cached key.
std::vector<std::pair<std::string, std::string>> SaveStore::Open(const fs::path& path, const std::string& bytes,
                                                                 std::string* saltOut, uint32_t* iterationsOut) {
    // Every fixed offset below relies on this check. The smallest accepted length is 37 + 16 = 53
    // bytes, which leaves an empty ciphertext.
    if (bytes.size() < kHeaderSize + kTagSize) Unreadable(path, "it is cut short or is not a save file.");
    if (bytes.compare(0, 4, kMagic, 4) != 0) Unreadable(path, "it is not a save file.");
    const uint8_t version = static_cast<uint8_t>(bytes[4]);
    if (version != kVersion)
        Unreadable(path, "it was written in format " + std::to_string(version) +
                             ", which this version of the game does not know.");
    const uint32_t iterations = GetLe32(bytes, 5);
    // The header is not yet authenticated here, so the count is bounded before KeyFor spends that
    // many rounds on it.
    if (iterations == 0 || iterations > kMaxIterations) Unreadable(path, "it is damaged.");
    const std::string salt = bytes.substr(9, kSaltSize);
    const auto* nonce = reinterpret_cast<const unsigned char*>(bytes.data() + 9 + kSaltSize);
    const auto* header = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t cipherLen = bytes.size() - kHeaderSize - kTagSize;
    const auto* cipher = header + kHeaderSize;
    unsigned char tag[kTagSize];
    std::memcpy(tag, cipher + cipherLen, kTagSize);

    const auto& key = KeyFor(salt, iterations);
    std::string plain(cipherLen, '\0');
    CipherCtx c;
    int finalLen = 0;
    // The order matters: cipher, nonce length, then key and nonce, then the header as
    // authenticated data, then the ciphertext, and the tag before the final call. Only that final
    // call proves key, header and content right, so plain must not be used before it succeeds.
    const bool ok = c.ctx && EVP_DecryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
                    EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
                    EVP_DecryptInit_ex(c.ctx, nullptr, nullptr, key.data(), nonce) == 1 &&
                    Update(c.ctx, nullptr, header, kHeaderSize) &&
                    Update(c.ctx, reinterpret_cast<unsigned char*>(plain.data()), cipher, cipherLen) &&
                    EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, kTagSize, tag) == 1 &&
                    EVP_DecryptFinal_ex(c.ctx, reinterpret_cast<unsigned char*>(plain.data()) + cipherLen,
                                        &finalLen) == 1;
    if (!ok) {
        OPENSSL_cleanse(plain.data(), plain.size());
        Unreadable(path, "it is damaged or was written with another password.");
    }
    std::vector<std::pair<std::string, std::string>> values;
    // The failure is noted rather than thrown at once, so that the decrypted text is wiped on both
    // outcomes.
    bool damaged = false;
    try {
        values = SplitDocument(plain);
    } catch (const SaveSyntaxError&) {
        damaged = true;
    }
    OPENSSL_cleanse(plain.data(), plain.size());
    if (damaged) Unreadable(path, "its content is damaged.");
    if (saltOut) *saltOut = salt;
    if (iterationsOut) *iterationsOut = iterations;
    return values;
}

// Takes the text by value so it can wipe its own copy; callers should move theirs in. The result
// is 53 bytes longer than the text: "{}" gives 55 bytes.
std::string SaveStore::Seal(std::string plain, const std::string& salt, uint32_t iterations) {
    std::string out;
    out.reserve(kHeaderSize + plain.size() + kTagSize);
    out.append(kMagic, 4);
    out += static_cast<char>(kVersion);
    PutLe32(out, iterations);
    out += salt;
    // GCM must not use a nonce twice with one key, and the key stays the same while a file keeps
    // its salt, so each call draws a new nonce.
    out += RandomBytes(kNonceSize);
    const auto& key = KeyFor(salt, iterations);
    out.resize(kHeaderSize + plain.size() + kTagSize);
    // Taken after the resize, which could otherwise move the buffer and leave the pointer
    // dangling.
    auto* header = reinterpret_cast<unsigned char*>(out.data());
    CipherCtx c;
    int finalLen = 0;
    // Mirrors the steps in Open. The header must be complete by now, nonce included, because it is
    // authenticated as it stands; the tag can be fetched only after the final call.
    const bool ok = c.ctx && EVP_EncryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
                    EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
                    EVP_EncryptInit_ex(c.ctx, nullptr, nullptr, key.data(), header + 9 + kSaltSize) == 1 &&
                    Update(c.ctx, nullptr, header, kHeaderSize) &&
                    Update(c.ctx, header + kHeaderSize, reinterpret_cast<const unsigned char*>(plain.data()),
                           plain.size()) &&
                    EVP_EncryptFinal_ex(c.ctx, header + kHeaderSize + plain.size(), &finalLen) == 1 &&
                    EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, kTagSize,
                                        header + kHeaderSize + plain.size()) == 1;
    OPENSSL_cleanse(plain.data(), plain.size());
    if (!ok) throw SaveFileError(SaveFileError::Kind::Io, "Could not encrypt the save");
    return out;
}

// Gives the current file a second name, .prev, before the caller renames the new save over it. The
// save itself is never moved away, so its name is present throughout. Failures are only logged: a
// missing .prev does not stop the new save.
void SaveStore::KeepPrevious(const fs::path& path) {
    const fs::path prev = WithSuffix(path, ".prev");
    const fs::path tmp = WithSuffix(path, TempSuffix(".prev-"));
    std::error_code ec;
    // A hard link needs no copying. Where the file system refuses one, a real copy takes its
    // place.
    if (::link(path.c_str(), tmp.c_str()) != 0) {
        fs::copy_file(path, tmp, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            Log::Warning("Could not keep the previous save " + Quoted(path) + ": " + ec.message());
            fs::remove(tmp, ec);
            return;
        }
    }
    fs::rename(tmp, prev, ec);
    if (ec) Log::Warning("Could not keep the previous save " + Quoted(path) + ": " + ec.message());
    // A rename onto a name of the same file succeeds and does nothing (another
    // writer kept this file already): the temporary name would stay.
    ::unlink(tmp.c_str());
}

// Until the rename, any failure removes the temporary and leaves the old file untouched. The
// returned identity lets Write mark its entry as current without reading the file back.
SaveStore::FileId SaveStore::ReplaceAtomically(const fs::path& path, const std::string& bytes, bool keepPrevious) {
    const fs::path dir = path.parent_path();
    std::error_code ec;
    if (!dir.empty()) {
        fs::create_directories(dir, ec);
        if (ec) IoError("make the folder of", path, ec.value());
    }
    // The temporary lies in the same folder because a rename is atomic only within one file
    // system.
    const fs::path tmp = WithSuffix(path, TempSuffix(".tmp-"));
    // O_EXCL refuses a name that already exists, so two writers cannot share a temporary. Mode
    // 0600 lets only the owner read the file.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) IoError("write", path, errno);
    FileId id;
    try {
        const size_t half = bytes.size() / 2;
        WriteAll(fd, bytes.data(), half, path);
        if (settings_.faultForTests) settings_.faultForTests("partial-write");
        WriteAll(fd, bytes.data() + half, bytes.size() - half, path);
        // The data must reach the disk before the rename, or a crash could leave the final name on
        // an incomplete file.
        if (::fsync(fd) != 0) IoError("sync", path, errno);
        struct stat st {};
        // Read after the last write, when size and time are settled. The rename keeps inode, size
        // and modification time, so a later stat of the path gives the same identity.
        if (::fstat(fd, &st) != 0) IoError("write", path, errno);
        id = IdFrom<FileId>(st);
        const int closing = fd;
        // Cleared before closing, so that the handler below does not close the same descriptor
        // again if close fails.
        fd = -1;
        if (::close(closing) != 0) IoError("write", path, errno);
        if (keepPrevious && fs::exists(path, ec)) KeepPrevious(path);
        if (settings_.faultForTests) settings_.faultForTests("before-rename");
        if (::rename(tmp.c_str(), path.c_str()) != 0) IoError("replace", path, errno);
    } catch (...) {
        if (fd >= 0) ::close(fd);
        ::unlink(tmp.c_str());
        throw;
    }
    SyncFolder(dir);
    return id;
}

size_t SaveStore::LongestNameBeside(std::string_view file) {
    const size_t temporary = std::string_view(".bak.tmp-").size() + 2 * kTempNameBytes;
    const size_t damaged = std::string_view(".damaged-").size() + 20 + 1 + 10;  // time and counter, as SetAside writes
    // A temporary adds 9 + 12 = 21 characters and a set-aside name up to 9 + 20 + 1 + 10 = 40, so
    // "slot.sav" can grow to 48. A longer mark or suffix elsewhere must be counted here.
    return fs::path(std::string(file)).filename().native().size() + std::max(temporary, damaged);
}

// Clears temporaries left by a run that stopped before its rename or cleanup. The temporary of a
// save in progress has the same form, so call this only while nobody is writing the file. A folder
// that cannot be listed gives 0.
size_t SaveStore::RemoveLeftovers(std::string_view file) {
    const fs::path path = PathOf(file);
    const fs::path dir = path.parent_path();
    const std::string base = path.filename().string();
    size_t removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (!IsTemporaryName(base, p.filename().string())) continue;
        std::error_code kind;
        // is_regular_file follows links, so symbolic links need their own test to be skipped.
        if (!it->is_regular_file(kind) || it->is_symlink(kind)) continue;
        if (::unlink(p.c_str()) == 0) ++removed;
        else Log::Warning("Could not remove the leftover " + Quoted(p) + ": " + std::strerror(errno));
    }
    if (removed > 0) {
        SyncFolder(dir);
        Log::Info("Removed " + std::to_string(removed) + " leftover temporary files of " + Quoted(path));
    }
    return removed;
}

// Reads straight from the disk, neither using nor filling the cache, and parses every value, so
// one bad value fails the whole document.
std::optional<SaveJson> SaveStore::ReadPath(const fs::path& path) {
    auto bytes = ReadBytes(path);
    if (!bytes) return std::nullopt;
    SaveJson doc = SaveJson::object();
    for (auto& [key, text] : Open(path, *bytes, nullptr, nullptr)) {
        // With exceptions turned off, parse returns a discarded value for bad text, which the next
        // line turns into the save file's own error.
        SaveJson value = SaveJson::parse(text, nullptr, false);
        if (value.is_discarded()) Unreadable(path, "its content is damaged.");
        doc[key] = std::move(value);
    }
    return doc;
}

std::optional<SaveJson> SaveStore::ReadDocument(std::string_view file) { return ReadPath(PathOf(file)); }

// Tells whether an existing file may be replaced as it is or should be set aside first. A missing
// file counts as readable, and a disk error as not.
bool SaveStore::Readable(const fs::path& path) {
    try {
        if (auto bytes = ReadBytes(path)) Open(path, *bytes, nullptr, nullptr);
        return true;
    } catch (const SaveFileError&) {
        return false;
    }
}

void SaveStore::ThrowMissingKey(std::string_view key, std::string_view file) {
    throw SaveFileError(SaveFileError::Kind::MissingKey,
                        "The save file \"" + std::string(file) + "\" holds no key \"" + std::string(key) + "\"");
}

void SaveStore::ThrowDamaged(std::string_view file) {
    Unreadable(fs::path(std::string(file)), "its content is damaged.");
}

void SaveStore::ThrowBadValue(std::string_view key, std::string_view file, const SaveValueError& e) {
    std::string where = e.path().empty() ? std::string() : " at " + e.path();
    throw SaveFileError(SaveFileError::Kind::BadValue, "The value of \"" + std::string(key) + "\" in the save file \"" +
                                                           std::string(file) + "\" is damaged" + where + ": " +
                                                           e.what());
}

// Returns the cached entry, or null when there is no file. The pointer leads into files_ and is
// good only until that entry is erased, which a failed Write or a later call after an outside
// change can do.
SaveStore::Entry* SaveStore::Current(const fs::path& path) {
    const std::string name = path.string();
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) IoError("read", path, errno);
        files_.erase(name);
        return nullptr;
    }
    auto it = files_.find(name);
    if (it != files_.end() && it->second.id == IdFrom<FileId>(st)) return &it->second;
    // The stale entry goes before the read, so if Open throws, no old values remain and the next
    // call tries again.
    files_.erase(name);

    Entry e;
    // The file can vanish between the stat and the open, and is then treated as missing.
    auto bytes = ReadBytes(path, &e.id);
    if (!bytes) return nullptr;
    e.values = Open(path, *bytes, &e.salt, &e.iterations);
    return &files_.emplace(name, std::move(e)).first->second;
}

void SaveStore::Write(const fs::path& path, Entry& e) {
    try {
        std::string plain;
        // Two braces, and for each member two quotes, a colon and a comma. For hp with 10 this
        // gives 2 + 2 + 2 + 4 = 10, and {"hp":10} needs 9. Escaped characters in a key may need
        // more; the string then simply grows.
        size_t size = 2;
        for (const auto& [k, v] : e.values) size += k.size() + v.size() + 4;
        plain.reserve(size);
        plain += '{';
        for (size_t i = 0; i < e.values.size(); ++i) {
            if (i) plain += ',';
            save_detail::WriteString(plain, e.values[i].first);
            plain += ':';
            plain += e.values[i].second;
        }
        plain += '}';
        // The entry's own salt and iteration count are used, so an existing file keeps them even
        // when the settings differ.
        e.id = ReplaceAtomically(path, Seal(std::move(plain), e.salt, e.iterations), /*keepPrevious=*/true);
    } catch (...) {
        files_.erase(path.string());  // the entry may no longer match the file
        throw;
    }
}

// A missing file and a missing key both give null. The text belongs to the cache entry, so use it
// before the next call that may reload or change the file.
const std::string* SaveStore::ValueText(std::string_view key, std::string_view file) {
    Entry* e = Current(PathOf(file));
    if (!e) return nullptr;
    for (const auto& [k, text] : e->values)
        if (k == key) return &text;
    return nullptr;
}

// Returns false without touching out when the file or key is absent. Text that does not parse
// throws, and out then holds the discarded value.
bool SaveStore::LoadJson(std::string_view key, std::string_view file, SaveJson& out) {
    const std::string* text = ValueText(key, file);
    if (!text) return false;
    out = SaveJson::parse(*text, nullptr, false);
    if (out.is_discarded()) ThrowDamaged(file);
    return true;
}

bool SaveStore::KeyExists(std::string_view key, std::string_view file) {
    const Entry* e = Current(PathOf(file));
    if (!e) return false;
    for (const auto& kv : e->values)
        if (kv.first == key) return true;
    return false;
}

std::vector<std::string> SaveStore::Keys(std::string_view file) {
    std::vector<std::string> out;
    if (const Entry* e = Current(PathOf(file)))
        for (const auto& kv : e->values) out.push_back(kv.first);
    return out;
}

void SaveStore::SaveValue(std::string_view key, const SaveJson& value, std::string_view file) {
    // Invalid UTF-8 in a string is replaced instead of making dump throw, so one bad string cannot
    // block a save.
    SaveRaw(key, value.dump(-1, ' ', false, SaveJson::error_handler_t::replace), file);
}

// The text must be exactly one valid JSON value: it is not checked here, and Write pastes it into
// the document as it is. A wrong one would make the whole file fail to split on the next read.
void SaveStore::SaveRaw(std::string_view key, std::string jsonText, std::string_view file) {
    const fs::path path = PathOf(file);
    Entry* e = Current(path);  // throws on a file we could not read: it stays as it is
    Entry fresh;
    if (!e) {
        fresh.salt = RandomBytes(kSaltSize);
        fresh.iterations = settings_.iterations;
        e = &fresh;
    }
    auto it = std::find_if(e->values.begin(), e->values.end(), [&](const auto& kv) { return kv.first == key; });
    if (it != e->values.end()) it->second = std::move(jsonText);
    else e->values.emplace_back(std::string(key), std::move(jsonText));
    Write(path, *e);
    // A new file enters the cache only after its write succeeded; by then Write has set its
    // identity.
    if (e == &fresh) files_.insert_or_assign(path.string(), std::move(fresh));
}

void SaveStore::DeleteKey(std::string_view key, std::string_view file) {
    const fs::path path = PathOf(file);
    Entry* e = Current(path);
    if (!e) return;
    auto it = std::find_if(e->values.begin(), e->values.end(), [&](const auto& kv) { return kv.first == key; });
    // Without a change nothing is written, so .prev keeps the older save rather than a copy of the
    // current one.
    if (it == e->values.end()) return;
    e->values.erase(it);
    Write(path, *e);
}

void SaveStore::DeleteFile(std::string_view file) {
    const fs::path path = PathOf(file);
    std::error_code ec;
    // Removing a file that does not exist is no error, so deleting twice is fine. The .prev copy
    // goes as well, while .bak stays and can still be restored.
    fs::remove(path, ec);
    if (ec) IoError("delete", path, ec.value());
    fs::remove(WithSuffix(path, ".prev"), ec);
    files_.erase(path.string());
}

// Renames the file instead of deleting it, so its bytes remain for a later rescue, and drops the
// cached entry. Returns the new path, or nullopt when there was nothing to move.
std::optional<fs::path> SaveStore::SetAside(std::string_view file) {
    const fs::path path = PathOf(file);
    std::error_code ec;
    if (!fs::exists(path, ec)) return std::nullopt;
    fs::path aside = WithSuffix(path, ".damaged-" + std::to_string(static_cast<long long>(std::time(nullptr))));
    // A second file set aside within the same second gets "-1", the next "-2", so an earlier one
    // is not overwritten by the rename.
    for (int i = 1; fs::exists(aside, ec); ++i)
        aside = WithSuffix(path, ".damaged-" + std::to_string(static_cast<long long>(std::time(nullptr))) + "-" +
                                     std::to_string(i));
    if (::rename(path.c_str(), aside.c_str()) != 0) IoError("set aside", path, errno);
    files_.erase(path.string());
    Log::Warning("The unreadable save " + Quoted(path) + " was kept as " + Quoted(aside));
    return aside;
}

// Copies the encrypted bytes, so the target shares the source's salt and opens with the same
// password. The source is read first: if it is missing, the target stays as it was.
void SaveStore::CopyFile(std::string_view from, std::string_view to) {
    const fs::path src = PathOf(from);
    const fs::path dst = PathOf(to);
    auto bytes = ReadBytes(src);
    if (!bytes) return;
    std::error_code ec;
    // An unreadable target is moved away first; otherwise it would become .prev and push out an
    // older save that may still be good.
    if (fs::exists(dst, ec) && !Readable(dst)) SetAside(to);
    files_.erase(dst.string());
    ReplaceAtomically(dst, *bytes, /*keepPrevious=*/true);
}

bool SaveStore::CreateBackup(std::string_view file) {
    const fs::path path = PathOf(file);
    auto bytes = ReadBytes(path);
    if (!bytes) return false;
    Open(path, *bytes, nullptr, nullptr);  // never let a damaged file replace a good backup
    // The bytes written are the ones just checked, not a second read. The old backup is not kept,
    // so no .bak.prev appears.
    ReplaceAtomically(WithSuffix(path, ".bak"), *bytes, /*keepPrevious=*/false);
    return true;
}

// The backup is opened before the save is touched, so a damaged one throws and changes nothing.
// The replaced save becomes .prev if it was readable and is set aside if not; .bak itself remains.
bool SaveStore::RestoreBackup(std::string_view file) {
    const fs::path path = PathOf(file);
    const fs::path bak = WithSuffix(path, ".bak");
    auto bytes = ReadBytes(bak);
    if (!bytes) return false;
    Open(bak, *bytes, nullptr, nullptr);
    std::error_code ec;
    if (fs::exists(path, ec) && !Readable(path)) SetAside(file);
    files_.erase(path.string());
    ReplaceAtomically(path, *bytes, /*keepPrevious=*/true);
    return true;
}

// The option wins, then the environment, then the built-in password. An option that is given but
// empty still counts, while an empty variable is passed over.
std::string SavePassword::Resolve(const std::optional<std::string>& fromOption, std::string_view builtIn) {
    if (fromOption) return *fromOption;
    if (const char* env = std::getenv(kEnvVar); env && *env) return env;
    return std::string(builtIn);
}

// Unlike Resolve, this treats an unset or empty variable as an error, because the caller named it
// explicitly.
std::string SavePassword::FromEnv(const std::string& name) {
    const char* v = std::getenv(name.c_str());
    if (!v || !*v) throw std::runtime_error("the environment variable " + Quote(name) + " holds no save password");
    return v;
}

// Only the first line counts, and spaces in it are kept. getline drops the line feed, and the next
// step drops the carriage return of a Windows line ending, so "abc\r\n" gives "abc".
std::string SavePassword::FromFile(const fs::path& path) {
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line)) throw std::runtime_error("cannot read a save password from " + Quote(path.string()));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) throw std::runtime_error("the file " + Quote(path.string()) + " holds no save password");
    return line;
}

}  // namespace engine
