/*
 * Runs the command line of quirnaldo-dat. RunTool answers a request for help itself, or finds the
 * command in Commands(), has SplitArguments sort the remaining words into positional ones and the
 * options that command knows, and returns the exit status of its function. Commands check their
 * argument count first and report through Usage or Refuse, which print to `err` and hand back the
 * status to return; a FatalError thrown deeper down ends as a refusal in RunTool. Both spelling
 * commands only gather texts and leave the rest to CheckSpelling.
 */
#include "quirnaldo_dat/tool.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "console/fatal_error.h"
#include "quirnaldo_dat/catalog.h"
#include "quirnaldo_dat/code_texts.h"
#include "quirnaldo_dat/data_set.h"
#include "quirnaldo_dat/file_io.h"
#include "quirnaldo_dat/file_set.h"
#include "quirnaldo_dat/normal_form.h"
#include "quirnaldo_dat/path_description.h"
#include "quirnaldo_dat/record_encoder.h"
#include "quirnaldo_dat/source_dumper.h"
#include "quirnaldo_dat/source_parser.h"
#include "quirnaldo_dat/spell_check.h"

namespace quirnaldo::data {

namespace {

namespace fs = std::filesystem;

// The help is split in two because PrintHelp puts a table of the data kinds between the halves.
constexpr std::string_view kHelpHead = R"(Usage: quirnaldo-dat COMMAND ARGUMENTS

The data files of Quirnaldo are compiled from five UTF-8 sources:
)";

// The option names, defaults and exit statuses told here are set separately in the code below, so
// a change to either must be made in both.
constexpr std::string_view kHelp =
    R"(Texts are stored in CP437, each field left-aligned and blank-filled, and
the bytes behind the last field blank.

Commands:
  build SRC_DIR OUT_DIR
      Compiles the five sources of SRC_DIR into the five data files in
      OUT_DIR (made if missing). Refuses, writing nothing, any source that
      breaks a rule of its own: headers, numbering, record count, line
      labels, key lines, a text longer than its field, a character outside
      CP437 or one it keeps as a control code (1-31), an unknown fruit, an
      empty line, a fruit missing or named twice, the short forms. The five
      files are replaced together or not at all. Only ordinary files are
      read, here and by every command.
  check SRC_DIR
      Everything build refuses, and the rules between the sources: a record
      that names a fruit is listed back in that fruit's key line, and every
      number a fruit lists has one of its record's keys ("chiavi:") on the
      fruit's page; every element record cites, on its "fonte:" line, the
      table or study its fruits were chosen from. Lists every problem as
      "file:line: what"; exit status 1 when there is any.
  dump [--kind=KIND] [--source=SRC_DIR] FILE
      Prints a data file back in the source form. KIND (frutta, carafru,
      affefru, elecofru, carefru) comes from the file name, in any case, when
      not given. CAREFRU.DAT stores 10-character short forms of the longer
      fruit names: with --source, the "breve:" lines of SRC_DIR/carefru.txt
      are printed first and map the short forms back to full names; without,
      the fruits are printed as stored.
  normalize FILE
      Prints a source in its normal form, the form dump prints: without
      comments ("#" lines), blank lines and the key lines that only the
      checker reads (caratteristiche:, affezioni:, elementi:, chiavi:,
      fonte:), every line without trailing blanks, "frutti:" and "breve:"
      lines spaced as "frutti: A, B, C" and "breve: Full name = Short".
      After a build,
        quirnaldo-dat normalize SRC/frutta.txt
      and
        quirnaldo-dat dump OUT/FRUTTA.DAT
      print the same bytes (for carefru.txt, dump with --source=SRC).
  spell [--words=FILE] [--dictionary=NAME] SRC_DIR
      Spell-checks every text of the sources that the program shows (names,
      page lines, profile lines; not key lines or comments) with
      "hunspell -d NAME -p FILE -l"; NAME is it_IT and FILE SRC_DIR/parole.txt
      (one word a line; "#" comments) unless given. Reports each unknown word
      as "file:line: ..."; exit status 1 when there is any, 77 when hunspell
      or the dictionary is missing. Elisions ("dell'organismo") are checked
      as two words, the elided one with its vowel restored; an apostrophe
      for an accent ("E'", "perche'") is checked as the accented word.
  spell-code [--words=FILE] [--dictionary=NAME] FILE...
      The same for the program's own screen texts: every string literal of
      the C++ FILEs (comments and #include lines left out), a word
      hyphenated at the end of one literal joined with the start of the
      next. FILE is data/parole.txt unless given.
  --help
      This text.

Key lines "chiavi: k1|k2" hold lower-case stems, found case-folded at the
start of a word; a key ending in a word of one or two characters or with a
digit ("vitamina a", "b1") must also end where the word ends. They are
looked for in the Caratteristiche and Proprietà lines (characteristics),
the Affezioni curate lines (ailments) or the Elementi contenuti lines
(elements), the lines of a group read as one text, a word hyphenated at a
line's end joined again.

Exit status: 0 done, 1 refused, 2 wrong command line, 77 spell check skipped.
)";

void PrintHelp(std::ostream& out) {
  out << kHelpHead;
  for (const KindInfo& info : kKinds) {
    std::string line = "  " + std::string(info.source_name);
    // resize pads with blanks up to a fixed column but would also cut a longer name. "
    // frutta.txt" has 12 characters and is filled to 16; the data file's name then starts there
    // and is filled to column 30.
    line.resize(16, ' ');
    line += info.binary_name;
    line.resize(30, ' ');
    // The record count is the length of the catalog's name list, so the help follows the catalog.
    out << line << RecordNames(info.kind, ProgramCatalog()).size()
        << " records of " << info.record_length << " bytes\n";
  }
  out << kHelp;
}

// Options are keyed by their name without the leading dashes, the form in which Commands() lists
// them.
struct Arguments {
  std::vector<std::string> positional;
  std::map<std::string, std::string> options;  // "--name=value"
};

std::optional<Arguments> SplitArguments(const std::vector<std::string>& args,
                                        const std::vector<std::string>& known,
                                        std::ostream& err) {
  Arguments split;
  for (const std::string& arg : args) {
    // Only two dashes mark an option, so a word like "-x" counts as positional; options may stand
    // before, between or after the positional words.
    if (!arg.starts_with("--")) {
      split.positional.push_back(arg);
      continue;
    }
    const size_t equals = arg.find('=');
    // For "--kind=frutta" the sign is at 6, so 4 characters from position 2 give "kind". Without a
    // sign the length is merely huge and substr stops at the end; the test below then refuses the
    // argument.
    const std::string name = arg.substr(2, equals - 2);
    if (equals == std::string::npos ||
        std::find(known.begin(), known.end(), name) == known.end()) {
      err << "quirnaldo-dat: unknown option " << Quoted(arg) << "\n";
      return std::nullopt;
    }
    // The value starts after the first equals sign and may contain more of them. When an option is
    // repeated, the last one wins.
    split.options[name] = arg.substr(equals + 1);
  }
  return split;
}

// Returns the status so that a command can complain and leave in one statement.
int Usage(std::ostream& err, std::string_view what) {
  err << "quirnaldo-dat: " << what << "\nTry quirnaldo-dat --help.\n";
  return kExitUsage;
}

int Refuse(std::ostream& err, const Problems& problems,
           std::string_view verdict) {
  PrintProblems(problems, err);
  err << problems.size() << " problem(s): " << verdict << "\n";
  return kExitRefused;
}

// The source of `kind` must be present, as the optional is dereferenced without a test. Build
// calls this only after loading and checking have left no problems.
std::string EncodeKind(const DataSet& data_set, SourceKind kind) {
  switch (kind) {
    case SourceKind::kFruits:
      return EncodeFruits(*data_set.fruits);
    case SourceKind::kCharacteristics:
      return EncodeList(*data_set.characteristics);
    case SourceKind::kAilments:
      return EncodeList(*data_set.ailments);
    case SourceKind::kElements:
      return EncodeList(*data_set.elements);
    case SourceKind::kProfiles:
      return EncodeProfiles(*data_set.profiles);
  }
  // Reached only by a value outside the five kinds. Leaving out a default case lets the compiler
  // warn when a new kind is not handled.
  throw FatalError("unknown data kind", {"DATTOOL", 0, 1});
}

// The output folder, made if missing; false when it cannot be.
bool MakeFolder(const fs::path& folder, std::ostream& err) {
  std::error_code error;
  fs::create_directories(folder, error);
  // A folder that already exists is no error, so building into the same place again works.
  if (!error) return true;
  // Something of that name that is not a folder is told for what it is.
  std::error_code status_error;
  // symlink_status does not follow links, so a link that leads nowhere also counts as something
  // there. `status_error` is read after the call that sets it, which the order of && guarantees.
  const bool something_there =
      fs::symlink_status(folder, status_error).type() !=
          fs::file_type::not_found &&
      !status_error;
  err << Visible(folder.string()) << ": cannot be made a folder: "
      << (something_there ? WhatIsAt(folder) : error.message()) << "\n";
  return false;
}

int Build(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (args.positional.size() != 2) return Usage(err, "build SRC_DIR OUT_DIR");
  const fs::path source = args.positional[0];
  const fs::path target = args.positional[1];
  Problems problems;
  const DataSet data_set = LoadDataSet(source, ProgramCatalog(), problems);
  // The rules between the sources add to the same list as the loading faults, so one refusal shows
  // both.
  CheckSources(data_set, ProgramCatalog(), problems);
  if (!problems.empty()) {
    return Refuse(err, problems, "build refused, nothing written");
  }
  // The folder is made only once the sources have passed, so a refused build does not leave a new
  // empty one behind.
  if (!MakeFolder(target, err)) return kExitRefused;
  std::vector<FileToWrite> files;
  // All five files are encoded in memory before the first is written; an encoder that throws
  // therefore leaves the output folder's files as they were.
  for (const KindInfo& info : kKinds) {
    files.push_back(
        {target / info.binary_name, EncodeKind(data_set, info.kind)});
  }
  WriteFilesTogether(files);
  for (size_t i = 0; i < files.size(); ++i) {
    // files[i] belongs to kKinds[i] because the loop above filled the list in that order; the
    // division turns bytes back into records.
    out << Visible(files[i].path.string()) << ": "
        << files[i].contents.size() / kKinds[i].record_length << " records of "
        << kKinds[i].record_length << " bytes\n";
  }
  return kExitOk;
}

int Check(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (args.positional.size() != 1) return Usage(err, "check SRC_DIR");
  const Problems problems =
      CheckDataFolder(args.positional[0], ProgramCatalog());
  if (!problems.empty()) return Refuse(err, problems, "check failed");
  out << Visible(args.positional[0]) << ": the five sources keep every rule\n";
  return kExitOk;
}

// On false the message is already printed, so callers just return kExitRefused.
bool ReadInput(const fs::path& path, std::string& text, std::ostream& err) {
  std::string error;
  if (ReadWholeFile(path, text, error)) return true;
  err << Visible(path.string()) << ": cannot be read: " << error << "\n";
  return false;
}

int Dump(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (args.positional.size() != 1) {
    return Usage(err, "dump [--kind=KIND] [--source=SRC_DIR] FILE");
  }
  const fs::path file = args.positional[0];
  const auto kind_option = args.options.find("kind");
  // An explicit --kind takes precedence over the file name, which allows a data file under another
  // name to be dumped.
  const std::optional<SourceKind> kind = KindFromName(
      kind_option != args.options.end() ? kind_option->second
                                        : file.filename().string());
  // An undetermined kind is a wrong command line, not a refusal, and is found before the file is
  // read.
  if (!kind) return Usage(err, "no data kind for " + Quoted(file.string()));
  std::string bytes;
  if (!ReadInput(file, bytes, err)) return kExitRefused;
  const KindInfo& info = InfoOf(*kind);
  // Records have no separators, so a remainder would mean a cut or foreign file. An empty file
  // passes, as 0 leaves no remainder.
  if (bytes.size() % info.record_length != 0) {
    err << Visible(file.string()) << ": " << bytes.size()
        << " bytes are not a whole number of " << info.record_length
        << "-byte records\n";
    return kExitRefused;
  }
  std::vector<ShortForm> short_forms;
  const auto source = args.options.find("source");
  // Only profiles store short forms; for the other kinds --source is accepted but has no effect.
  // Without it the list stays empty and the fruits are printed as stored.
  if (*kind == SourceKind::kProfiles && source != args.options.end()) {
    const fs::path path = fs::path(source->second) / info.source_name;
    std::string text;
    if (!ReadInput(path, text, err)) return kExitRefused;
    Problems ignored;  // the short forms are all dump needs of the source
    short_forms =
        ParseProfileSource(path.string(), text, ProgramCatalog(), ignored)
            .short_forms;
  }
  out << DumpSource(*kind, bytes, short_forms);
  return kExitOk;
}

int Normalize(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (args.positional.size() != 1) return Usage(err, "normalize FILE");
  std::string text;
  if (!ReadInput(args.positional[0], text, err)) return kExitRefused;
  // NormalForm works from the text alone, so neither a kind nor a valid source is asked for here.
  out << NormalForm(text);
  return kExitOk;
}

// Returns a copy, since `otherwise` is often a temporary. An option given with nothing after its
// equals sign counts as given and does not fall back to the default.
std::string Option(const Arguments& args, const std::string& name,
                   const std::string& otherwise) {
  const auto option = args.options.find(name);
  return option != args.options.end() ? option->second : otherwise;
}

// Spell-checks `texts`; `what` names them in the report of success.
int CheckSpelling(const Arguments& args, const std::vector<SpelledText>& texts,
                  const fs::path& personal, const std::string& what,
                  std::ostream& out, std::ostream& err) {
  // The forms are drawn from the same `texts` that FindMisspellings goes through below; the two
  // must match for its verdict to hold.
  const SpellerAnswer answer = AskHunspell(
      FormsOf(texts), Option(args, "dictionary", "it_IT"), personal);
  if (answer.unavailable) {
    // A skipped check is no failure: it is told on `out` and has its own status, so a script can
    // tell it from both success and misspellings.
    out << "spell check skipped: " << *answer.unavailable << "\n";
    return kExitSkipped;
  }
  Problems misspelt;
  for (const Misspelling& word : FindMisspellings(texts, answer.unknown)) {
    // Misspellings take the shape of problems so that Refuse prints them as "file:line: what",
    // like the faults of the other commands.
    misspelt.push_back(
        {word.file, word.line, "unknown word " + Quoted(word.word)});
  }
  if (!misspelt.empty()) {
    return Refuse(
        err, misspelt,
        "correct them, or add the right ones to " + Quoted(personal.string()));
  }
  out << Visible(what) << ": " << texts.size() << " texts, every word known\n";
  return kExitOk;
}

int Spell(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (args.positional.size() != 1) {
    return Usage(err, "spell [--words=FILE] [--dictionary=NAME] SRC_DIR");
  }
  const fs::path source = args.positional[0];
  Problems ignored;  // the form of the sources is check's business
  const DataSet data_set = LoadDataSet(source, ProgramCatalog(), ignored);
  // Faults of form are passed over, but a source that cannot be read must stop the check:
  // SourceTexts skips absent sources silently, and the run would report success without having
  // seen their words.
  if (!data_set.unreadable.empty()) {
    return Refuse(err, data_set.unreadable, "spell check not done");
  }
  return CheckSpelling(args, SourceTexts(data_set),
                       Option(args, "words", (source / "parole.txt").string()),
                       source.string(), out, err);
}

int SpellCode(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (args.positional.empty()) {
    return Usage(err, "spell-code [--words=FILE] [--dictionary=NAME] FILE...");
  }
  std::vector<SpelledText> texts;
  for (const std::string& file : args.positional) {
    std::string code;
    if (!ReadInput(file, code, err)) return kExitRefused;
    std::vector<SpelledText> literals = CodeTexts(file, code);
    // Joined file by file, before the literals are pooled; otherwise a hyphen at the end of one
    // file's last literal would draw a word out of the next file.
    JoinHyphenatedWords(literals);
    texts.insert(texts.end(), literals.begin(), literals.end());
  }
  // This default is relative to the current folder, whereas spell looks for its word list inside
  // SRC_DIR.
  return CheckSpelling(args, texts, Option(args, "words", "data/parole.txt"),
                       std::to_string(args.positional.size()) + " files", out,
                       err);
}

struct Command {
  std::string_view name;
  // The options this command accepts; SplitArguments refuses others, so --kind works with dump but
  // not with build.
  std::vector<std::string> options;
  std::function<int(const Arguments&, std::ostream&, std::ostream&)> run;
};

// The table is built on the first call and kept. A new command needs its row here and its
// description in kHelp.
const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"build", {}, Build},
      {"check", {}, Check},
      {"dump", {"kind", "source"}, Dump},
      {"normalize", {}, Normalize},
      {"spell", {"words", "dictionary"}, Spell},
      {"spell-code", {"words", "dictionary"}, SpellCode},
  };
  return commands;
}

}  // namespace

int RunTool(const std::vector<std::string>& args, std::ostream& out,
            std::ostream& err) {
  // `args` starts with the command, without the program's own name.
  if (args.empty()) return Usage(err, "no command");
  // Help is recognised only as the first word; "build --help" goes to SplitArguments, which
  // refuses it as an unknown option.
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    PrintHelp(out);
    return kExitOk;
  }
  for (const Command& command : Commands()) {
    if (args[0] != command.name) continue;
    const std::optional<Arguments> split =
        SplitArguments({args.begin() + 1, args.end()}, command.options, err);
    if (!split) return kExitUsage;
    try {
      // Only FatalError is turned into a message and a status here; other exceptions pass on to
      // the caller.
      return command.run(*split, out, err);
    } catch (const FatalError& error) {
      err << "quirnaldo-dat: " << error.message() << "\n";
      return kExitRefused;
    }
  }
  return Usage(err, "unknown command " + Quoted(args[0]));
}

}  // namespace quirnaldo::data
