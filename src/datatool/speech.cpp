/*
 * Has espeak-ng read text aloud with the French voice into a wave in a temporary directory,
 * waiting a bounded time for it to start and to finish. It then reads and decodes the wave. Every
 * failure throws SourceError naming `what`, and the directory is removed when it goes out of
 * scope.
 */
#include "datatool/speech.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "datatool/sourcedocument.h"
#include "datatool/wavefile.h"

namespace datatool {
namespace {

// The limit applies separately to starting and to finishing.
constexpr int kTimeoutMs = 60000;

[[noreturn]] void Fail(const std::string& what, const std::string& why) {
  throw SourceError(what + " : synthèse vocale impossible : " + why);
}

}  // namespace

std::vector<std::int16_t> SpeakFrench(const std::string& text, const std::string& what) {
  QTemporaryDir folder;
  if (!folder.isValid()) Fail(what, "pas de dossier temporaire");
  const QString wave = folder.filePath("voix.wav");
  QProcess espeak;
  // The text goes in as an argument, never through a shell.
  espeak.start("espeak-ng", {"-v", "fr", "-w", wave, QString::fromStdString(text)});
  if (!espeak.waitForStarted(kTimeoutMs))
    Fail(what, "espeak-ng est introuvable (paquet Debian espeak-ng, voir scripts/install-deps.sh)");
  // A time-out, a crash or a non-zero exit code all fail, quoting espeak-ng's error output.
  if (!espeak.waitForFinished(kTimeoutMs) || espeak.exitStatus() != QProcess::NormalExit || espeak.exitCode() != 0)
    Fail(what, "espeak-ng a échoué : " + espeak.readAllStandardError().trimmed().toStdString());
  QFile file(wave);
  if (!file.open(QIODevice::ReadOnly)) Fail(what, "espeak-ng n'a rien écrit");
  const QByteArray bytes = file.readAll();
  return DecodeWave(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), what);
}

}  // namespace datatool
