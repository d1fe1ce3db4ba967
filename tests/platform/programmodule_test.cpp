// The modules the viewer loads on first use are found beside the test
// programs, as beside the installed ones, and what they make works; a module
// or a function that is not there gives nothing rather than a crash.
#include <gtest/gtest.h>

#include "media/wavefile.h"
#include "platform/ftptransfer.h"
#include "platform/mediabackend.h"
#include "platform/qt/programmodule.h"

namespace platform::qt {
namespace {

TEST(ProgramModuleTest, TheMediaModulePlaysAWaveFromMemory) {
  auto backend = CreateFromModule<MediaBackend>(kMediaModule, kMediaFactory);
  ASSERT_NE(backend, nullptr);
  const std::vector<std::int16_t> halfSecond(11025, 1000);
  auto device = backend->OpenMemory(
      std::make_shared<const std::vector<std::uint8_t>>(media::MakeWave(halfSecond, 22050)));
  ASSERT_NE(device, nullptr);
  EXPECT_NEAR(device->Info().duration, 0.5, 0.05);
  EXPECT_FALSE(device->Info().HasVideo());
  EXPECT_EQ(backend->Open("/no/such/sound.wav"), nullptr);
}

TEST(ProgramModuleTest, TheTransferModuleMakesAClient) {
  auto transfer = CreateFromModule<FtpTransfer>(kFtpModule, kFtpFactory);
  ASSERT_NE(transfer, nullptr);
  EXPECT_FALSE(transfer->Download("index.idx", "/tmp/never")) << "no server was set";
}

TEST(ProgramModuleTest, AMissingModuleOrFunctionGivesNothing) {
  EXPECT_EQ(ModuleFunction("varelo99-none", kMediaFactory), nullptr);
  EXPECT_EQ(ModuleFunction(kMediaModule, "SavoriaNoSuchFunction"), nullptr);
}

}  // namespace
}  // namespace platform::qt
