/*
 * Turns scene text into a Scene by table: each keyword has its setting rules, whether it may
 * repeat or must appear, and a builder that stores the result. For each line ParseScene finds the
 * KeywordRule, checks for repetition, constructs a Settings that validates names, values and
 * ranges, and hands it to the builder, which thus reads numbers already known to be in range.
 * Checks that span several settings sit in the builders and ReadLettering. A failure at any step
 * throws SceneError, so a caller gets a complete Scene or none.
 */
#include "scene_parser.h"

#include <charconv>
#include <map>
#include <span>
#include <string>

#include "console/cp437.h"
#include "console/picture_memory.h"
#include "glyphs.h"
#include "lettering.h"
#include "palette.h"
#include "scene_error.h"
#include "scene_source.h"

namespace quirnaldo::orchard {

namespace {

enum class Kind { kNumber, kColour, kText, kNumberOrCentre };

struct SettingRule {
  std::string_view name;
  Kind kind;
  bool required;
  // Inclusive bounds, read for the two number kinds only; colour and text rules leave them 0.
  int min = 0;
  int max = 0;
};

// With at most 200 trees in a row, the last one lies at 100000 + 199 * 100000 = 20000000 at the
// furthest, which still fits an int.
constexpr int kFar = 100000;
constexpr int kWide = 10000;

constexpr SettingRule kColourOnly[] = {{"colour", Kind::kColour, true}};
constexpr SettingRule kHorizonSettings[] = {
    {"y", Kind::kNumber, true, 1, PictureMemory::kHeight - 1},
    {"vanish", Kind::kNumber, true, -kWide, kWide},
};
constexpr SettingRule kSunSettings[] = {
    {"x", Kind::kNumber, true, -kWide, kWide},
    {"y", Kind::kNumber, true, -kWide, kWide},
    {"radius", Kind::kNumber, true, 1, 1000},
    {"colour", Kind::kColour, true},
};
constexpr SettingRule kFurrowSettings[] = {
    {"colour", Kind::kColour, true},
    {"count", Kind::kNumber, true, 1, 500},
    {"spacing", Kind::kNumber, true, 1, kWide},
    {"width", Kind::kNumber, true, 1, kWide},
};
constexpr SettingRule kStripSettings[] = {
    {"colour", Kind::kColour, true},
    {"left", Kind::kNumber, true, -kWide, kWide},
    {"right", Kind::kNumber, true, -kWide, kWide},
};
constexpr SettingRule kTreeLineSettings[] = {
    {"colour", Kind::kColour, true},
    {"outline", Kind::kColour, true},
    {"height", Kind::kNumber, true, 1, 199},
    {"bump", Kind::kNumber, true, 1, 100},
};
// The lowest depth is 100 / 2 = 50, and steps are positive, which keeps the divisor in Foreshorten
// above zero for every tree.
constexpr SettingRule kRowSettings[] = {
    {"x", Kind::kNumber, true, -kWide, kWide},
    {"depth", Kind::kNumber, true, kNearDepth / 2, kFar},
    {"step", Kind::kNumber, true, 1, kFar},
    {"count", Kind::kNumber, true, 1, 200},
    {"crown", Kind::kNumber, true, 1, 1000},
    {"trunk", Kind::kNumber, true, 0, 1000},
    {"fruit", Kind::kNumber, true, 0, 100},
    {"seed", Kind::kNumber, true, 0, 1000000},
};
constexpr SettingRule kLetteringSettings[] = {
    {"text", Kind::kText, true},
    {"x", Kind::kNumberOrCentre, false, -kWide, kWide},
    {"y", Kind::kNumber, true, -kWide, kWide},
    {"scale", Kind::kNumber, true, 1, 20},
    {"colour", Kind::kColour, true},
    {"shadow", Kind::kColour, false},
    {"offset", Kind::kNumber, false, 1, 20},
};

// The settings of one line, checked against their rules.
class Settings {
 public:
  Settings(const SourceLine& line, std::span<const SettingRule> rules);

  // Serves numbers and colours alike, since Take stores both in numbers_. A setting without a
  // stored value makes at() throw std::out_of_range, so optional ones go through Optional.
  int Number(std::string_view name) const { return numbers_.at(Key(name)); }
  // Empty both when the setting is absent and when it was given as centre.
  std::optional<int> Optional(std::string_view name) const {
    const auto found = numbers_.find(Key(name));
    if (found == numbers_.end()) return std::nullopt;
    return found->second;
  }
  const std::string& Text(std::string_view name) const {
    return texts_.at(Key(name));
  }
  [[noreturn]] void Fail(const std::string& message) const {
    throw SceneError(line_, message);
  }

 private:
  static std::string Key(std::string_view name) { return std::string(name); }
  void Take(const SettingRule& rule, const std::string& value);
  int ParseNumber(const SettingRule& rule, const std::string& value) const;

  int line_;
  std::map<std::string, int> numbers_;
  std::map<std::string, std::string> texts_;
};

std::string Quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

// Goes through the settings in source order, so the first bad one is reported, and looks for
// missing ones only after that.
Settings::Settings(const SourceLine& line, std::span<const SettingRule> rules)
    : line_(line.number) {
  std::map<std::string, bool> seen;
  for (const SourceSetting& setting : line.settings) {
    const SettingRule* rule = nullptr;
    for (const SettingRule& candidate : rules) {
      if (candidate.name == setting.name) rule = &candidate;
    }
    if (rule == nullptr) {
      std::string known;
      for (const SettingRule& candidate : rules) {
        known += (known.empty() ? "" : ", ") + std::string(candidate.name);
      }
      Fail(Quoted(line.keyword) + " has no setting " + Quoted(setting.name) +
           " (it takes " + known + ")");
    }
    if (seen[setting.name]) Fail(Quoted(setting.name) + " is given twice");
    seen[setting.name] = true;
    Take(*rule, setting.value);
  }
  for (const SettingRule& rule : rules) {
    if (rule.required && !seen[std::string(rule.name)]) {
      Fail(Quoted(line.keyword) + " needs a setting " + Quoted(rule.name));
    }
  }
}

void Settings::Take(const SettingRule& rule, const std::string& value) {
  const std::string name(rule.name);
  switch (rule.kind) {
    case Kind::kNumberOrCentre:
      // Storing nothing makes Optional return nullopt, the same as when x is left out; any other
      // word falls through and fails as a number.
      if (value == "centre") return;
      [[fallthrough]];
    case Kind::kNumber:
      numbers_[name] = ParseNumber(rule, value);
      return;
    case Kind::kColour: {
      const std::optional<int> colour = PixelValueNamed(value);
      if (!colour) {
        Fail(Quoted(name) + " expects black, green, red or brown, found " +
             Quoted(value));
      }
      numbers_[name] = *colour;
      return;
    }
    case Kind::kText:
      texts_[name] = value;
      return;
  }
}

int Settings::ParseNumber(const SettingRule& rule,
                          const std::string& value) const {
  int number = 0;
  const char* end = value.data() + value.size();
  // from_chars skips no blanks and takes no plus sign, and the stop check refuses trailing
  // characters: 12px stops at p, short of the end. A value too large for an int comes back as an
  // error.
  const auto [stop, error] = std::from_chars(value.data(), end, number);
  if (error != std::errc() || stop != end) {
    Fail(Quoted(rule.name) + " expects a whole number, found " + Quoted(value));
  }
  if (number < rule.min || number > rule.max) {
    Fail(Quoted(rule.name) + " must be from " + std::to_string(rule.min) +
         " to " + std::to_string(rule.max) + ", found " + value);
  }
  return number;
}

// The text in CP437, every character one the glyphs cover.
std::string LetteringText(const Settings& settings) {
  const std::string& utf8 = settings.Text("text");
  if (utf8.empty()) settings.Fail("'text' is empty");
  const Cp437Conversion converted = Cp437FromUtf8(utf8);
  if (converted.bad_offset) {
    // Offsets count from 0 and the message from 1, so a bad first character is reported at byte 1.
    settings.Fail("'text' holds a character the PC cannot show, at byte " +
                  std::to_string(*converted.bad_offset + 1));
  }
  for (char c : converted.bytes) {
    // char may be signed, so codes from 128 up need the cast before the glyph lookup.
    const uint8_t code = static_cast<uint8_t>(c);
    if (GlyphFor(code) == nullptr) {
      settings.Fail("the lettering has no glyph for " +
                    Quoted(Utf8FromCp437(std::string(1, c))));
    }
  }
  return converted.bytes;
}

Lettering ReadLettering(const Settings& s, LetterStyle style) {
  Lettering lettering{style,
                      LetteringText(s),
                      s.Optional("x"),
                      s.Number("y"),
                      s.Number("scale"),
                      s.Number("colour"),
                      s.Optional("shadow"),
                      s.Optional("offset").value_or(0)};
  // A written offset is at least 1, so the 0 filled in above stands for none; the comparison asks
  // the settings again to tell whether one was written.
  if (lettering.shadow.has_value() != s.Optional("offset").has_value()) {
    s.Fail("'shadow' and 'offset' go together");
  }
  const int width = LetteringWidth(lettering);
  // Only centred text must fit the picture; a line with its own x is not held to this width.
  if (!lettering.x && width > PictureMemory::kWidth) {
    s.Fail("the text is " + std::to_string(width) +
           " pixels wide, wider than the picture");
  }
  return lettering;
}

using Builder = void (*)(const Settings&, Scene&);

// `once` refuses a second line of the keyword, `needed` refuses a scene without one: sky has both,
// treeline only the first, row neither.
struct KeywordRule {
  std::string_view keyword;
  std::span<const SettingRule> settings;
  bool once;
  bool needed;
  Builder build;
};

// Missing keywords are reported in this order, so an empty source fails on sky first. The builders
// fill the structs by position, so their arguments must follow the field order in scene.h.
constexpr KeywordRule kKeywords[] = {
    {"sky", kColourOnly, true, true,
     [](const Settings& s, Scene& scene) { scene.sky = s.Number("colour"); }},
    {"horizon", kHorizonSettings, true, true,
     [](const Settings& s, Scene& scene) {
       scene.camera = {s.Number("y"), s.Number("vanish")};
     }},
    {"ground", kColourOnly, true, true,
     [](const Settings& s, Scene& scene) {
       scene.ground = s.Number("colour");
     }},
    {"sun", kSunSettings, false, false,
     [](const Settings& s, Scene& scene) {
       scene.suns.push_back({s.Number("x"), s.Number("y"), s.Number("radius"),
                             s.Number("colour")});
     }},
    {"furrows", kFurrowSettings, false, false,
     [](const Settings& s, Scene& scene) {
       scene.furrows.push_back({s.Number("colour"), s.Number("count"),
                                s.Number("spacing"), s.Number("width")});
     }},
    {"strip", kStripSettings, false, false,
     [](const Settings& s, Scene& scene) {
       // Equal edges are refused too, so a stored strip is at least 1 wide.
       if (s.Number("left") >= s.Number("right")) {
         s.Fail("'left' must be less than 'right'");
       }
       scene.strips.push_back(
           {s.Number("colour"), s.Number("left"), s.Number("right")});
     }},
    {"treeline", kTreeLineSettings, true, false,
     [](const Settings& s, Scene& scene) {
       scene.tree_line = TreeLine{s.Number("colour"), s.Number("outline"),
                                  s.Number("height"), s.Number("bump")};
     }},
    {"row", kRowSettings, false, false,
     [](const Settings& s, Scene& scene) {
       scene.rows.push_back({s.Number("x"), s.Number("depth"), s.Number("step"),
                             s.Number("count"), s.Number("crown"),
                             s.Number("trunk"), s.Number("fruit"),
                             s.Number("seed")});
     }},
    {"title", kLetteringSettings, false, false,
     [](const Settings& s, Scene& scene) {
       scene.letterings.push_back(ReadLettering(s, LetterStyle::kTitle));
     }},
    {"subtitle", kLetteringSettings, false, false,
     [](const Settings& s, Scene& scene) {
       scene.letterings.push_back(ReadLettering(s, LetterStyle::kSubtitle));
     }},
};

const KeywordRule& RuleFor(const SourceLine& line) {
  for (const KeywordRule& rule : kKeywords) {
    if (rule.keyword == line.keyword) return rule;
  }
  throw SceneError(line.number, "unknown keyword " + Quoted(line.keyword));
}

}  // namespace

Scene ParseScene(std::string_view text) {
  Scene scene;
  // The keys view the keywords of kKeywords, not those of the split lines, which are gone by the
  // time the last loop looks here.
  std::map<std::string_view, int> first_line;
  for (const SourceLine& line : SplitSceneSource(text)) {
    const KeywordRule& rule = RuleFor(line);
    const auto [earlier, fresh] = first_line.emplace(rule.keyword, line.number);
    if (rule.once && !fresh) {
      throw SceneError(line.number, "a second " + Quoted(rule.keyword) +
                                        " line (the first is line " +
                                        std::to_string(earlier->second) + ")");
    }
    rule.build(Settings(line, rule.settings), scene);
  }
  for (const KeywordRule& rule : kKeywords) {
    // Absence is known only after all lines are read and belongs to none of them, hence line
    // number 0, which SceneError leaves out of its message.
    if (rule.needed && !first_line.contains(rule.keyword)) {
      throw SceneError(0, "the scene has no " + Quoted(rule.keyword) + " line");
    }
  }
  return scene;
}

}  // namespace quirnaldo::orchard
