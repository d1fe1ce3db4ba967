// The entry of the transfer module: the viewer loads it, and libcurl with it,
// when the Internet update dialog first opens.
#include "platform/net/curlftptransfer.h"

namespace platform {

FtpTransfer* SavoriaFtpTransfer() { return new net::CurlFtpTransfer; }

}  // namespace platform
