#pragma once
// Turns the server settings into the URLs the FTP client asks for. The user's
// name and password never become part of a URL.
#include <optional>
#include <string>
#include <string_view>

namespace platform::net {

struct FtpServer {
  std::string Base;  // "ftp://host[:port]/"
  bool Tls = false;  // explicit TLS on the control and data connections
};

// "host", "host:port", "ftp://host[:port]" or "ftps://host[:port]"; nothing for
// an empty host, another scheme, or a host with user information, a path or blanks.
std::optional<FtpServer> ParseFtpHost(std::string_view host);

// The folder part of a URL, each name percent-encoded, ending in "/"; a leading
// "/" makes the folder absolute rather than relative to the login folder.
std::string FolderUrlPath(std::string_view path);
// A file name percent-encoded for a URL.
std::string EncodedName(std::string_view name);

}  // namespace platform::net
