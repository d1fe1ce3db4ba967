// varelo99-data: compiles, inspects and installs the encyclopedia's data files.
#include <QCoreApplication>
#include <QGuiApplication>
#include <memory>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "common/settings.h"
#include "datatool/checkcommand.h"
#include "datatool/favouritecommand.h"
#include "datatool/helpbuilder.h"
#include "datatool/installcommand.h"
#include "datatool/keywordcommand.h"
#include "datatool/pagecommand.h"
#include "datatool/plaincommand.h"
#include "datatool/printcommand.h"
#include "datatool/samplebuilder.h"
#include "datatool/searchcommand.h"
#include "datatool/showcommand.h"
#include "datatool/synthcommand.h"
#include "datatool/updatescommand.h"
#include "platform/qt/inisettingsstore.h"
#include "store/documentstore.h"
#include "store/storeerror.h"

namespace {

// Printed by Usage for an unknown command, a wrong argument count or an argument that Integer
// refuses.
constexpr const char* kUsage =
    "usage :\n"
    "  varelo99-data build SRC OUT\n"
    "  varelo99-data show DATA --ident N | --position P\n"
    "  varelo99-data install OUT\n"
    "  varelo99-data synth N OUT\n"
    "  varelo99-data help SRC FILE\n"
    "  varelo99-data updates SRC OUT\n"
    "  varelo99-data keyword DATA PREFIX [--theme T] [--media M]\n"
    "  varelo99-data search DATA CRITERIA [--or] [--theme T] [--media M]\n"
    "  varelo99-data plain DATA --ident N\n"
    "  varelo99-data print DATA --ident N OUT.pdf\n"
    "  varelo99-data page DATA --ident N\n"
    "  varelo99-data favourite FILE.dbl\n"
    "  varelo99-data check DATA\n";

int Usage() {
  std::cerr << kUsage;
  // 64 is the sysexits code for a command-line usage error, so callers can tell bad arguments (64)
  // from a failed command (1).
  return 64;
}

// A whole argument as a number; nothing else is accepted on the command line.
std::optional<std::int32_t> Integer(const std::string& text) {
  // The text is accepted only when reading it and writing it back in plain form gives the same
  // text, so any spelling the plain form would not produce is refused. Eleven characters are just
  // enough for "-2147483648".
  if (text.empty() || text.size() > 11 || common::PlainForm(common::ReadNumber(text)) != text)
    return std::nullopt;
  const auto value = common::ReadNumber(text);
  // The range is checked on the wide value before the narrowing cast, so an out-of-range number is
  // refused rather than wrapped.
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

int Show(const std::vector<std::string>& args) {
  if (args.size() != 4) return Usage();
  const auto number = Integer(args[3]);
  if (!number || (args[2] != "--ident" && args[2] != "--position")) return Usage();
  store::DocumentStore documents(common::WithTrailingSeparator(args[1]));
  // --ident looks a document up by its identifier, while --position reads the record at that
  // position. Both give a record that PrintRecord writes to standard output.
  const auto record = args[2] == "--ident" ? documents.LoadDocumentByIdent(*number)
                                           : documents.ReadDocumentAt(*number);
  datatool::PrintRecord(record, std::cout);
  return 0;
}

// plain DATA --ident N, page DATA --ident N, print DATA --ident N OUT.pdf
int Article(const std::vector<std::string>& args) {
  const bool print = args[0] == "print";
  // print takes the extra OUT.pdf argument, so it needs five arguments where plain and page need
  // four. Any other third word than --ident is a usage error.
  if (args.size() != (print ? 5u : 4u) || args[2] != "--ident") return Usage();
  const auto ident = Integer(args[3]);
  if (!ident) return Usage();
  const std::string data = common::WithTrailingSeparator(args[1]);
  if (print) return datatool::RunPrintCommand(data, *ident, args[4], std::cerr);
  return args[0] == "page" ? datatool::RunPageCommand(data, *ident, std::cout, std::cerr)
                           : datatool::RunPlainCommand(data, *ident, std::cout, std::cerr);
}

// keyword DATA PREFIX [--theme T] [--media M]
int Keyword(const std::vector<std::string>& args) {
  // The command, DATA and PREFIX are followed by option/value pairs, so the count must be odd and
  // at least 3. For example, "keyword D abc --theme 4" has 5 arguments.
  if (args.size() < 3 || args.size() % 2 == 0) return Usage();
  // Theme node 1 and media filter 0 apply unless an option says otherwise. A repeated option keeps
  // its last value.
  int theme = 1, media = 0;
  for (std::size_t i = 3; i + 1 < args.size(); i += 2) {
    const auto value = Integer(args[i + 1]);
    if (!value || (args[i] != "--theme" && args[i] != "--media")) return Usage();
    (args[i] == "--theme" ? theme : media) = *value;
  }
  if (datatool::PrintKeyword(common::WithTrailingSeparator(args[1]), args[2], theme, media, std::cout)) return 0;
  std::cerr << "varelo99-data : aucun mot-clé ne commence par « " << args[2] << " »\n";
  return 1;
}

// search DATA CRITERIA [--or] [--theme T] [--media M]
int Search(const std::vector<std::string>& args) {
  // --or takes no value, so arguments cannot be read in fixed pairs. The loop steps one place for
  // --or and two places for --theme or --media.
  if (args.size() < 3) return Usage();
  int theme = 1, media = 0;
  bool any = false;
  for (std::size_t i = 3; i < args.size(); ++i) {
    if (args[i] == "--or") {
      any = true;
      continue;
    }
    // An option given last, with no value after it, yields nullopt and so a usage error instead of
    // reading past the end.
    const auto value = i + 1 < args.size() ? Integer(args[i + 1]) : std::nullopt;
    if (!value || (args[i] != "--theme" && args[i] != "--media")) return Usage();
    (args[i] == "--theme" ? theme : media) = *value;
    ++i;
  }
  return datatool::RunSearchCommand(common::WithTrailingSeparator(args[1]), args[2], any, theme, media, std::cout,
                                    std::cerr);
}

int Run(const std::vector<std::string>& args, const std::filesystem::path& self) {
  // With no arguments the command is empty, matches no branch and falls through to Usage.
  const std::string& command = args.empty() ? std::string() : args[0];
  if (command == "build" && args.size() == 3) {
    datatool::BuildEncyclopedia(args[1], args[2]);
    return 0;
  }
  if (command == "show") return Show(args);
  if (command == "keyword") return Keyword(args);
  if (command == "plain" || command == "print" || command == "page") return Article(args);
  if (command == "search") return Search(args);
  if (command == "favourite" && args.size() == 2) return datatool::RunFavouriteCommand(args[1], std::cout, std::cerr);
  if (command == "check" && args.size() == 2)
    return datatool::RunCheckCommand(common::WithTrailingSeparator(args[1]), std::cout, std::cerr);
  if (command == "install" && args.size() == 2) {
    platform::qt::IniSettingsStore settings;
    // The viewer program passed on is the file varelo99 in the same folder as this tool's own
    // executable, with settings written through the INI store.
    datatool::InstallEncyclopedia(args[1], self.parent_path() / "varelo99", settings);
    return 0;
  }
  if (command == "help" && args.size() == 3) {
    datatool::BuildHelpFile(args[1], args[2]);
    return 0;
  }
  if (command == "updates" && args.size() == 3) {
    datatool::BuildUpdates(args[1], args[2]);
    return 0;
  }
  if (command == "synth" && args.size() == 3) {
    const auto count = Integer(args[1]);
    // The document count must lie between 1 and 2000000; anything else, or a non-number, is a
    // usage error.
    if (!count || *count < 1 || *count > 2000000) return Usage();
    datatool::BuildSyntheticEncyclopedia(*count, args[2]);
    return 0;
  }
  return Usage();
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Printing measures text with the system's fonts, and the sample's pages,
  // the timeline's pages and the about box's credits are drawn with words: they
  // need a GUI application; it never shows a window.
  const bool fonts = !args.empty() && (args[0] == "print" || args[0] == "build" || args[0] == "synth");
  // The offscreen platform lets the GUI application start with no display. A QT_QPA_PLATFORM the
  // user has already set is left alone.
  if (fonts && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Commands that draw no text get a plain QCoreApplication.
  const std::unique_ptr<QCoreApplication> app =
      fonts ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
  try {
    // /proc/self/exe names the running executable, and canonical resolves any symlinks, so install
    // finds the viewer beside the real file. Any exception becomes a one-line message and exit
    // code 1.
    return Run(args, std::filesystem::canonical("/proc/self/exe"));
  } catch (const std::exception& e) {
    std::cerr << "varelo99-data : " << e.what() << '\n';
    return 1;
  }
}
