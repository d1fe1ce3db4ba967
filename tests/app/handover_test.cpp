// The hand-over of favourite files between viewers: the message on the wire,
// the pending command and its timer, and the socket as two processes use it.
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

#include "app/handovermessage.h"
#include "app/handoverserver.h"
#include "app/pendingcommand.h"
#include "support/tempfolder.h"

namespace app {
namespace {

using namespace std::string_literals;

// ParseHandOverLine returns a message only for a topic, a tab and then a valid UTF-8 path. The
// topic is the text before the tab, and the command is the text after it with blanks trimmed. The
// longest path accepted is 4096 characters ("/" plus 4095), and one more character refuses the
// line.
TEST(HandOverLine, ReadsTextLinesAndDropsTheRest) {
  struct Case {
    const char* what;
    std::string line;
    bool accepted;
    std::string command;
  };
  // The "s" suffix keeps the NUL inside the std::string. Without it, the literal would end at the
  // NUL and the case would test a clean path instead.
  const Case cases[] = {
      {"a path", "SYSTEM\t/home/a/Été.dbl", true, "/home/a/Été.dbl"},
      {"blanks around the path", "SYSTEM\t   /tmp/a b.dbl  ", true, "/tmp/a b.dbl"},
      {"the longest path", "SYSTEM\t/" + std::string(4095, 'x'), true, "/" + std::string(4095, 'x')},
      {"longer than a path", "SYSTEM\t/" + std::string(4096, 'x'), false, ""},
      {"no topic", "/tmp/a.dbl", false, ""},
      {"empty topic", "\t/tmp/a.dbl", false, ""},
      {"not UTF-8", "SYSTEM\t/tmp/\xE9t\xE9.dbl", false, ""},
      {"overlong form of /", "SYSTEM\t\xC0\xAFtmp", false, ""},
      {"a surrogate", "SYSTEM\t\xED\xA0\x80", false, ""},
      {"a NUL inside", "SYSTEM\t/tmp/a\0b.dbl"s, false, ""},
      {"a carriage return", "SYSTEM\t/tmp/a.dbl\r", false, ""},
  };
  for (const Case& c : cases) {
    const auto message = ParseHandOverLine(c.line);
    ASSERT_EQ(message.has_value(), c.accepted) << c.what;
    if (message) {
      EXPECT_EQ(message->topic, "SYSTEM") << c.what;
      EXPECT_EQ(message->command, c.command) << c.what;
    }
  }
  // HandOverLine writes topic, tab, command and a newline. The newline is cut before parsing it
  // back, since the parser gets a line without its end.
  const std::string line = HandOverLine("FormMain", "bonjour");
  ASSERT_EQ(line, "FormMain\tbonjour\n");
  EXPECT_EQ(ParseHandOverLine(std::string_view(line).substr(0, line.size() - 1))->topic, "FormMain");
}

// State shared with the PendingCommand callbacks: startingUp answers the first callback, and ran
// collects every path the second is given.
struct Runs {
  bool startingUp = false;
  std::vector<QString> ran;
};

// The second LinkExecute comes 40 ms after the first and replaces it. Only that path runs, with
// its blanks trimmed.
TEST(PendingCommand, ANewerCommandReplacesOneNotYetRun) {
  Runs runs;
  PendingCommand pending([&] { return runs.startingUp; }, [&](const QString& path) { runs.ran.push_back(path); });
  pending.LinkExecute("  /tmp/premier.dbl ");
  QTest::qWait(40);
  pending.LinkExecute("  /tmp/second.dbl ");
  EXPECT_TRUE(runs.ran.empty()) << "nothing runs inside the hand-over";
  EXPECT_TRUE(QTest::qWaitFor([&] { return !pending.IsPending(); }, 1000));
  // The extra 250 ms after the command stops pending lets a late run of the first path show up in
  // `ran`.
  QTest::qWait(250);
  EXPECT_EQ(runs.ran, std::vector<QString>{"/tmp/second.dbl"});
}

// While the start-up callback answers true, the command stays pending for at least 350 ms. It runs
// within a second once start-up ends.
TEST(PendingCommand, WaitsForTheEndOfStartUp) {
  Runs runs;
  runs.startingUp = true;
  PendingCommand pending([&] { return runs.startingUp; }, [&](const QString& path) { runs.ran.push_back(path); });
  pending.LinkExecute("/tmp/a.dbl");
  QTest::qWait(350);
  EXPECT_TRUE(runs.ran.empty());
  EXPECT_TRUE(pending.IsPending());
  runs.startingUp = false;
  EXPECT_TRUE(QTest::qWaitFor([&] { return !runs.ran.empty(); }, 1000));
  EXPECT_EQ(runs.ran, std::vector<QString>{"/tmp/a.dbl"});
}

// The server listens on a socket file inside a fresh temporary runtime folder. Its handler records
// every message it gets and accepts only the topic "SYSTEM". `runtime` and `received` are declared
// before `server`, so both exist by the time the server is built with its handler.
class HandOverServerTest : public ::testing::Test {
 protected:
  QString Path() const { return QString::fromStdString((runtime.path() / "varelo99.socket").string()); }
  // Sends raw bytes as another program might, and returns the reply.
  QByteArray Send(const QByteArray& bytes) {
    // The reply is read until it ends with a newline or the server closes the connection, for at
    // most 3 s. A dropped connection therefore gives an empty or partial reply.
    QLocalSocket socket;
    socket.connectToServer(Path());
    EXPECT_TRUE(socket.waitForConnected(1000));
    socket.write(bytes);
    socket.flush();
    QByteArray reply;
    (void)QTest::qWaitFor(
        [&] {
          reply += socket.readAll();
          return reply.endsWith('\n') || socket.state() == QLocalSocket::UnconnectedState;
        },
        3000);
    return reply;
  }
  testsupport::TempFolder runtime{"runtime"};
  std::vector<HandOverMessage> received;
  HandOverServer server{[this](const HandOverMessage& message) {
    received.push_back(message);
    return message.topic == "SYSTEM";
  }};
};

// The replies are "+\n" for a line the handler accepts and "-\n" for one it refuses or the parser
// rejects. An over-long line gets no reply at all. Only two lines reach the handler, because the
// non-UTF-8 line and the 9000-byte line stop before it. The socket file must have no read or write
// bits for group or others.
TEST_F(HandOverServerTest, AcceptedCommandsAreAcknowledgedAndHostileOnesDropped) {
  ASSERT_TRUE(server.Listen(Path()));
  EXPECT_EQ(Send("SYSTEM\t /tmp/x.dbl \n"), "+\n");
  EXPECT_EQ(Send("AUTRE\t/tmp/x.dbl\n"), "-\n");
  EXPECT_EQ(Send("SYSTEM\t/tmp/\xFF.dbl\n"), "-\n");
  EXPECT_EQ(Send("SYSTEM\t" + QByteArray(9000, 'a') + "\n"), "");
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].command, "/tmp/x.dbl");
  EXPECT_EQ(received[1].topic, "AUTRE");
  EXPECT_EQ(QFile::permissions(Path()) & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
            QFile::Permissions());
}

// Binding a socket and closing it without listening leaves a socket file that nobody serves.
// Listen must take that path over and answer on it.
TEST_F(HandOverServerTest, ASocketLeftByACrashIsTakenOver) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string path = Path().toStdString();
  // The path copy stops one byte short of sun_path, and `address` was zeroed, so the path stays
  // NUL-terminated.
  path.copy(address.sun_path, sizeof(address.sun_path) - 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
  ::close(fd);  // the file stays, nobody listens
  ASSERT_TRUE(server.Listen(Path()));
  EXPECT_EQ(Send("SYSTEM\t/tmp/y.dbl\n"), "+\n");
}

// While one server listens, a second Listen on the same path fails. The viewer, started with
// XDG_RUNTIME_DIR pointing at the test's runtime folder, reaches this server, hands over its path
// with the blank kept, and exits with 0 within 10 s.
TEST_F(HandOverServerTest, ASecondViewerHandsItsFileOverAndEnds) {
  ASSERT_TRUE(server.Listen(Path()));
  HandOverServer second([](const HandOverMessage&) { return true; });
  EXPECT_FALSE(second.Listen(Path())) << "one viewer serves";
  QProcess viewer;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime.path().string()));
  viewer.setProcessEnvironment(environment);
  viewer.start(VIEWER, {"-nostart", "/tmp/un favori.dbl"});
  ASSERT_TRUE(QTest::qWaitFor([&] { return viewer.state() == QProcess::NotRunning; }, 10000));
  EXPECT_EQ(viewer.exitCode(), 0);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].command, "/tmp/un favori.dbl");
}

}  // namespace
}  // namespace app
