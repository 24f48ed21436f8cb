#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zemtrel {

// An INI (profile) file kept line by line, read and changed with the rules of the
// Windows profile functions, so a file copied from Windows reads the same:
// - section and key names match without regard to ASCII case; the first section of a
//   name and its first key of a name count;
// - blanks (space, tab) around section names, keys and values are ignored;
// - setting a key that exists replaces its value in that line; a new key goes after
//   the last non-blank line of its section; a missing section is appended at the end;
// - every other line (comments, other sections, unknown keys) stays as it was.
// Lines are written with CR LF; LF and CR LF are both read.
class ProfileFile {
public:
    static ProfileFile Parse(std::string_view text);

    // The trimmed value of the key, one pair of enclosing quotes removed; nullopt when
    // the section or the key is missing.
    std::optional<std::string> GetString(std::string_view section, std::string_view key) const;

    // The value's leading decimal digits with an optional minus, taken modulo 2^32 like
    // the system's 32-bit conversion; 0 when the value has no leading digit; nullopt
    // when the section or the key is missing.
    std::optional<std::uint32_t> GetUnsigned32(std::string_view section,
                                               std::string_view key) const;
    // The same bits as a signed value ("2147483648" reads as -2147483648).
    std::int32_t GetInt(std::string_view section, std::string_view key,
                        std::int32_t defaultValue) const;

    // Section, key and value must not contain line breaks; the key and section names
    // should not start or end with blanks (they would be trimmed on the next read).
    void SetString(std::string_view section, std::string_view key, std::string_view value);

    std::string ToText() const;

private:
    enum class LineKind { Other, Section, Key };
    struct Line {
        std::string text; // as read, without its line end; rebuilt for written keys
        LineKind kind = LineKind::Other;
        std::string name; // trimmed section or key name
    };

    // Index of the section's header line, or lines_.size() when missing.
    std::size_t FindSection(std::string_view section) const;
    // Index of the key's line in the section starting at sectionLine, or nullopt.
    std::optional<std::size_t> FindKey(std::size_t sectionLine, std::string_view key) const;

    std::vector<Line> lines_;
};

// The leading decimal digits (optional minus) of a value text, modulo 2^32.
std::uint32_t ParseProfileUnsigned32(std::string_view value);

// Where profile files are kept: the disk in the program, a fake in tests.
struct ProfileLoad {
    enum class Status { Read, Missing, Failed };
    Status status = Status::Missing;
    int error = 0; // errno when Failed
    std::string text;
};

class ProfileStore {
public:
    virtual ~ProfileStore() = default;
    virtual ProfileLoad Load(const std::string& path) = 0;
    // Replaces the file whole, so a crash leaves either the old or the new content.
    // Returns 0 or the errno of the failure; on failure the old file is untouched.
    virtual int Save(const std::string& path, const std::string& text) = 0;
};

// Regular files on the local disk: a temporary file beside the target, fsync,
// rename over the target, fsync of the folder.
class DiskProfileStore final : public ProfileStore {
public:
    // Larger files are refused: a settings file is a few hundred bytes, and reading a
    // huge stray file whole would only eat memory.
    static constexpr std::size_t kMaximumSize = 1 << 20;

    ProfileLoad Load(const std::string& path) override;
    int Save(const std::string& path, const std::string& text) override;
};

} // namespace zemtrel
