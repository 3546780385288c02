/*
 * Keeps typed values by key in memory and saves them as one checksummed binary file. Getters copy
 * the stored value out under the lock, then convert it to the requested type, falling back to the
 * default when the key is absent or the value does not convert. Setters change memory only and
 * advance generation_; flush() writes the whole map when that differs from flushedGeneration_.
 * Where both locks are needed, flushMutex_ is taken before mutex_, and keeping that order avoids a
 * deadlock.
 */
#include "engine/platform/UserDefault.h"

#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// File layout, little-endian:
//   magic "KVSTORE" + version byte 1
//   u64 payload length, payload, u32 CRC-32 of the payload
// payload: records of  u8 type, u32 key length, key bytes, value
//   bool: u8; integer: i32; float: u32 bits; double: u64 bits; string: u32 length, bytes
// A torn or damaged file fails the length or checksum test and is ignored as a whole.
constexpr char MAGIC[8] = {'K', 'V', 'S', 'T', 'O', 'R', 'E', 1};
// 16 bytes: the magic with its version byte, then the payload length.
constexpr std::size_t HEADER_SIZE = sizeof MAGIC + 8;
constexpr std::size_t TRAILER_SIZE = 4;
const char* const FILE_NAME = ".kvstore";

// The same type as UserDefault's values; the type byte is the alternative's index + 1.
using StoreValue = std::variant<bool, int32_t, float, double, std::string>;
using StoreMap = std::map<std::string, StoreValue>;
// The order must follow the alternatives of StoreValue. These numbers are in saved files, so
// reordering either list would make existing files decode as the wrong types.
enum ValueType : uint8_t { BOOL_TYPE = 1, INTEGER_TYPE, FLOAT_TYPE, DOUBLE_TYPE, STRING_TYPE };

uint8_t typeOf(const StoreValue& value) {
    return static_cast<uint8_t>(BOOL_TYPE + value.index());
}

// Table-driven CRC-32 in the reflected form that zlib uses; the text "123456789" gives 0xCBF43926.
// The table is built on the first call, each entry being one byte value pushed through eight
// single-bit steps, so the main loop needs one lookup per byte.
uint32_t crc32(const uint8_t* data, std::size_t size) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> entries{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int bit = 0; bit < 8; ++bit)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[i] = c;
        }
        return entries;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Collects the fields of the file layout in a growing byte vector. Nothing here can report a
// failure, so the checks are all on the reading side.
class ByteWriter {
public:
    void bytes(const void* data, std::size_t size) {
        const auto* begin = static_cast<const uint8_t*>(data);
        out_.insert(out_.end(), begin, begin + size);
    }
    void u8(uint8_t value) { out_.push_back(value); }
    void u32(uint32_t value) { littleEndian(value, 4); }
    void u64(uint64_t value) { littleEndian(value, 8); }
    void text(const std::string& value) {
        u32(static_cast<uint32_t>(value.size()));
        bytes(value.data(), value.size());
    }
    std::vector<uint8_t>& result() { return out_; }

private:
    // Shifting, instead of copying memory, gives the same file whatever the machine's byte order:
    // u32(258) appends 2, 1, 0, 0.
    void littleEndian(uint64_t value, int size) {
        for (int i = 0; i < size; ++i)
            out_.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
    std::vector<uint8_t> out_;
};

// Reads within bounds; any overrun marks the whole input bad.
class ByteReader {
public:
    // Only the pointer is kept, so the bytes must outlive the reader.
    ByteReader(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    uint8_t u8() { return static_cast<uint8_t>(littleEndian(1)); }
    uint32_t u32() { return static_cast<uint32_t>(littleEndian(4)); }
    uint64_t u64() { return littleEndian(8); }
    // The length is checked before the string is built, so a damaged length cannot cause a huge
    // allocation. By then take() has moved offset_ past the text, hence the subtraction.
    std::string text() {
        uint32_t length = u32();
        if (!take(length))
            return std::string();
        return std::string(reinterpret_cast<const char*>(data_ + offset_ - length), length);
    }
    bool ok() const { return ok_; }
    bool atEnd() const { return offset_ == size_; }
    void markBad() { ok_ = false; }

private:
    // offset_ never passes size_, so the subtraction cannot wrap, whereas adding count to offset_
    // might. With 10 bytes and offset 8, a request for 4 fails because only 2 are left. After one
    // failure every later read fails too, so callers may read several fields and test ok() once.
    bool take(std::size_t count) {
        if (!ok_ || count > size_ - offset_) {
            ok_ = false;
            return false;
        }
        offset_ += count;
        return true;
    }
    // An overrun yields 0, which looks like a real value; only ok() tells them apart.
    uint64_t littleEndian(int size) {
        if (!take(static_cast<std::size_t>(size)))
            return 0;
        uint64_t value = 0;
        for (int i = 0; i < size; ++i)
            value |= uint64_t{data_[offset_ - size + i]} << (8 * i);
        return value;
    }
    const uint8_t* data_;
    std::size_t size_;
    std::size_t offset_ = 0;
    bool ok_ = true;
};

// Copying the bytes keeps the exact bit pattern and avoids reading an object through a pointer of
// another type, which the language leaves undefined.
template <typename To, typename From>
To bitsOf(From value) {
    static_assert(sizeof(To) == sizeof(From), "same size");
    To bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// std::visit picks the overload for the stored alternative. Each one must write what readValue()
// reads for the same type byte, so the two change together.
struct ValueEncoder {
    ByteWriter& out;
    void operator()(bool v) { out.u8(v ? 1 : 0); }
    void operator()(int32_t v) { out.u32(static_cast<uint32_t>(v)); }
    void operator()(float v) { out.u32(bitsOf<uint32_t>(v)); }
    void operator()(double v) { out.u64(bitsOf<uint64_t>(v)); }
    void operator()(const std::string& v) { out.text(v); }
};

// Records come out in the map's key order. A store holding only the integer 5 under "a" has a
// payload of 1 + 4 + 1 + 4 = 10 bytes and a file of 30; an empty store is a valid file of 20.
std::vector<uint8_t> encodeStore(const StoreMap& values) {
    ByteWriter payload;
    for (const auto& [key, value] : values) {
        payload.u8(typeOf(value));
        payload.text(key);
        std::visit(ValueEncoder{payload}, value);
    }
    const std::vector<uint8_t>& body = payload.result();
    ByteWriter file;
    file.bytes(MAGIC, sizeof MAGIC);
    file.u64(body.size());
    file.bytes(body.data(), body.size());
    file.u32(crc32(body.data(), body.size()));
    // result() returns a reference to a member, so without the move the whole buffer would be
    // copied.
    return std::move(file.result());
}

// No value means an unknown type byte. A value cut short still comes back, as zero or empty, with
// the reader marked bad, so the caller has to check both.
std::optional<StoreValue> readValue(ByteReader& in, uint8_t type) {
    switch (type) {
        case BOOL_TYPE: {
            uint8_t flag = in.u8();
            if (flag > 1)
                in.markBad();
            return StoreValue(flag == 1);
        }
        case INTEGER_TYPE:
            return StoreValue(static_cast<int32_t>(in.u32()));
        case FLOAT_TYPE:
            return StoreValue(bitsOf<float>(in.u32()));
        case DOUBLE_TYPE:
            return StoreValue(bitsOf<double>(in.u64()));
        case STRING_TYPE:
            return StoreValue(in.text());
        default:
            return std::nullopt;
    }
}

// Fills `values` only when the whole file checks out; otherwise says why in `error`.
bool decodeStore(const std::vector<uint8_t>& file, StoreMap* values, std::string* error) {
    // The size test comes first: it keeps the comparison and the header and trailer reads in
    // bounds, and keeps the subtraction below from wrapping.
    if (file.size() < HEADER_SIZE + TRAILER_SIZE || std::memcmp(file.data(), MAGIC, sizeof MAGIC) != 0) {
        *error = "not a store file";
        return false;
    }
    ByteReader header(file.data() + sizeof MAGIC, 8);
    uint64_t payloadSize = header.u64();
    // The match must be exact, so extra bytes at the end are refused as well: a 30-byte file has
    // to state 10.
    if (payloadSize != file.size() - HEADER_SIZE - TRAILER_SIZE) {
        *error = "truncated or overlong";
        return false;
    }
    const uint8_t* payload = file.data() + HEADER_SIZE;
    ByteReader trailer(payload + payloadSize, TRAILER_SIZE);
    if (trailer.u32() != crc32(payload, payloadSize)) {
        *error = "checksum mismatch";
        return false;
    }
    StoreMap decoded;
    ByteReader in(payload, payloadSize);
    // Each pass consumes at least the type byte or marks the reader bad, so the loop ends.
    while (in.ok() && !in.atEnd()) {
        uint8_t type = in.u8();
        std::string key = in.text();
        std::optional<StoreValue> value = readValue(in, type);
        // The length of an unknown type's value is unknown too, so the record cannot be skipped
        // and the whole file is refused.
        if (!value)
            in.markBad();
        // This test also guards the dereference, since a missing value has just marked the reader
        // bad. If a key occurs twice, the later record wins.
        if (in.ok())
            decoded[key] = std::move(*value);
    }
    if (!in.ok()) {
        *error = "malformed record";
        return false;
    }
    // Reached only after the last record has passed, so a failure leaves the caller's map
    // untouched.
    values->swap(decoded);
    return true;
}

// A whole decimal or floating-point number, nothing before or after it.
std::optional<double> numberFromString(const std::string& text) {
    // strtod() would skip leading white space by itself, so it is refused here.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])))
        return std::nullopt;
    char* end = nullptr;
    double number = std::strtod(text.c_str(), &end);
    // Parsing must reach the end of the text: "12px" stops at the p and gives no number, while
    // "1e3" gives 1000.
    if (end != text.c_str() + text.size())
        return std::nullopt;
    return number;
}

// Only text can fail to convert. The final std::get cannot throw, as the other four alternatives
// have been ruled out.
std::optional<double> numberFrom(const StoreValue& value) {
    if (auto* v = std::get_if<bool>(&value))
        return *v ? 1.0 : 0.0;
    if (auto* v = std::get_if<int32_t>(&value))
        return *v;
    if (auto* v = std::get_if<float>(&value))
        return *v;
    if (auto* v = std::get_if<double>(&value))
        return *v;
    return numberFromString(std::get<std::string>(value));
}

// Text other than "true" and "false" is tried as a number: "0" is false, "2.5" is true, and "yes"
// has no bool value, so the getter returns its default.
std::optional<bool> boolFrom(const StoreValue& value) {
    if (auto* v = std::get_if<bool>(&value))
        return *v;
    if (auto* v = std::get_if<std::string>(&value)) {
        if (*v == "true")
            return true;
        if (*v == "false")
            return false;
    }
    std::optional<double> number = numberFrom(value);
    if (!number || std::isnan(*number))
        return std::nullopt;
    return *number != 0.0;
}

// Fractions are cut towards zero, so 3.9 gives 3 and -3.9 gives -3. The range is tested before the
// cast because casting a double that does not fit is undefined. Written as a negated "in range",
// the test refuses NaN as well.
std::optional<int32_t> integerFrom(const StoreValue& value) {
    if (auto* v = std::get_if<int32_t>(&value))
        return *v;
    std::optional<double> number = numberFrom(value);
    if (!number || !(*number >= INT32_MIN && *number < INT32_MAX + 1.0))
        return std::nullopt;
    return static_cast<int32_t>(*number);
}

// The longest "%.17g" text takes 24 characters, as in -1.2345678901234567e-308, so 40 leaves room.
std::string formatNumber(const char* format, double number) {
    char text[40];
    std::snprintf(text, sizeof text, format, number);
    return text;
}

std::string stringFrom(const StoreValue& value) {
    if (auto* v = std::get_if<bool>(&value))
        return *v ? "true" : "false";
    if (auto* v = std::get_if<int32_t>(&value))
        return std::to_string(*v);
    // Enough digits to read back the same value.
    if (auto* v = std::get_if<float>(&value))
        return formatNumber("%.9g", *v);
    if (auto* v = std::get_if<double>(&value))
        return formatNumber("%.17g", *v);
    return std::get<std::string>(value);
}

}  // namespace

// The store is never deleted, so no destructor saves it at exit; changes not flushed by then are
// lost.
UserDefault* UserDefault::getInstance() {
    static UserDefault* store = new UserDefault();
    return store;
}

// The file name is appended without a separator, so the writable path has to end with one. The
// lock is taken because loadLocked() expects it.
UserDefault::UserDefault() : path_(FileUtils::getInstance()->getWritablePath() + FILE_NAME) {
    std::lock_guard<std::mutex> lock(mutex_);
    loadLocked();
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    Value value;
    if (!findValue(key, &value))
        return defaultValue;
    return boolFrom(value).value_or(defaultValue);
}

int32_t UserDefault::getIntegerForKey(const std::string& key, int32_t defaultValue) {
    Value value;
    if (!findValue(key, &value))
        return defaultValue;
    return integerFrom(value).value_or(defaultValue);
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) {
    Value value;
    if (!findValue(key, &value))
        return defaultValue;
    if (auto* exact = std::get_if<float>(&value))
        return *exact;
    std::optional<double> number = numberFrom(value);
    return number ? static_cast<float>(*number) : defaultValue;
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) {
    Value value;
    if (!findValue(key, &value))
        return defaultValue;
    return numberFrom(value).value_or(defaultValue);
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    Value value;
    if (!findValue(key, &value))
        return defaultValue;
    return stringFrom(value);
}

// The argument's type selects the stored alternative, so a key takes the type of whichever setter
// ran last.
void UserDefault::setBoolForKey(const std::string& key, bool value) {
    setValue(key, value);
}

void UserDefault::setIntegerForKey(const std::string& key, int32_t value) {
    setValue(key, value);
}

void UserDefault::setFloatForKey(const std::string& key, float value) {
    setValue(key, value);
}

void UserDefault::setDoubleForKey(const std::string& key, double value) {
    setValue(key, value);
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    setValue(key, value);
}

void UserDefault::deleteValueForKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Deleting an absent key is no change and gives flush() nothing to write.
    if (values_.erase(key) > 0)
        ++generation_;
}

// flushMutex_ is held from snapshot to finished write, so of two concurrent flushes the older
// snapshot cannot land on top of the newer one. A failed write leaves flushedGeneration_ alone,
// and the next call tries again.
bool UserDefault::flush() {
    std::lock_guard<std::mutex> flushLock(flushMutex_);
    std::vector<uint8_t> file;
    uint64_t generation = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (generation_ == flushedGeneration_)
            return true;
        file = encodeStore(values_);
        generation = generation_;
    }
    // Outside the value lock, so readers and writers are not held up by the disk.
    if (!FileUtils::getInstance()->writeDataToFile(file, path_))
        return false;
    std::lock_guard<std::mutex> lock(mutex_);
    // The snapshot's generation is stored, not the current one. If the snapshot was taken at 5 and
    // a setter moved on to 6 during the write, the two still differ and the next flush writes the
    // newer value.
    flushedGeneration_ = generation;
    return true;
}

// Changes not yet flushed are discarded. Taking flushMutex_ first waits for a flush in progress to
// finish its write.
void UserDefault::reloadFromDisk() {
    std::lock_guard<std::mutex> flushLock(flushMutex_);
    std::lock_guard<std::mutex> lock(mutex_);
    loadLocked();
}

void UserDefault::resetForTesting() {
    std::lock_guard<std::mutex> flushLock(flushMutex_);
    std::lock_guard<std::mutex> lock(mutex_);
    values_.clear();
    // A file that is already absent is the wanted result, so ENOENT is not logged.
    if (::unlink(path_.c_str()) != 0 && errno != ENOENT) {
        log("engine: cannot remove the key-value store \"%s\": %s", path_.c_str(), std::strerror(errno));
    }
    // Marks the empty store as saved, so a flush() right afterwards does not create the file
    // again.
    flushedGeneration_ = generation_;
}

std::vector<std::string> UserDefault::keys() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> names;
    names.reserve(values_.size());
    for (const auto& entry : values_)
        names.push_back(entry.first);
    return names;
}

// Setting a key to the value it already has still counts as a change and leads to a write.
void UserDefault::setValue(const std::string& key, Value value) {
    std::lock_guard<std::mutex> lock(mutex_);
    values_[key] = std::move(value);
    ++generation_;
}

// The value is copied out under the lock, so the caller can convert it while other threads change
// the map.
bool UserDefault::findValue(const std::string& key, Value* value) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = values_.find(key);
    if (found == values_.end())
        return false;
    *value = found->second;
    return true;
}

// A missing file is a first launch; an unreadable one is reported and replaced at the next
// flush. Temporary files of flushes that died before their rename go at each opening, since
// every process writes under new names and nothing else would remove them.
void UserDefault::loadLocked() {
    values_.clear();
    // Memory now counts as matching the disk; with no file there, a flush() before the first
    // change writes nothing.
    flushedGeneration_ = generation_;
    FileUtils* files = FileUtils::getInstance();
    // Cutting the file name off the path gives back the directory.
    files->removeAbandonedTemporaryFiles(path_.substr(0, path_.size() - std::strlen(FILE_NAME)));
    if (!files->isFileExist(path_))
        return;
    std::string error;
    if (!decodeStore(files->getDataFromFile(path_), &values_, &error)) {
        log("engine: ignoring the unreadable key-value store \"%s\": %s", path_.c_str(), error.c_str());
        // Puts generation_ ahead of flushedGeneration_, so the next flush() replaces the bad file
        // even if no value has been set.
        ++generation_;
    }
}

}  // namespace engine
