/*
 * Parses the host setting into a base URL and a TLS flag, and percent-encodes file names and
 * folder paths so that the client can append them to that base. The base always uses the ftp
 * scheme; an "ftps" setting only sets Tls, and TLS is requested apart from the URL.
 */
#include "platform/net/ftpaddress.h"

#include <cctype>

namespace platform::net {
namespace {

bool IsUnreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

}  // namespace

std::optional<FtpServer> ParseFtpHost(std::string_view host) {
  FtpServer server;
  if (const std::size_t scheme = host.find("://"); scheme != std::string_view::npos) {
    const std::string_view name = host.substr(0, scheme);
    // Any scheme other than "ftp" or "ftps" rejects the whole setting.
    if (name == "ftps") server.Tls = true;
    else if (name != "ftp") return std::nullopt;
    host.remove_prefix(scheme + 3);
  }
  while (!host.empty() && host.back() == '/') host.remove_suffix(1);
  if (host.empty() || host.find_first_of("@/ \t\r\n?#") != std::string_view::npos) return std::nullopt;
  server.Base = "ftp://" + std::string(host) + "/";
  return server;
}

std::string EncodedName(std::string_view name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (IsUnreserved(u)) {
      out.push_back(c);
    } else {
      out.push_back('%');
      // Each byte of a multi-byte character is encoded on its own, as two uppercase hex digits;
      // for example, a space (0x20) becomes "%20".
      out.push_back(kHex[u >> 4]);
      out.push_back(kHex[u & 0xF]);
    }
  }
  return out;
}

std::string FolderUrlPath(std::string_view path) {
  // Example: "/pub//data" starts as "%2F". "pub" is added with no separator, giving "%2Fpub". The
  // empty name between the two slashes is skipped. "data" gives "%2Fpub/data", and the final slash
  // gives "%2Fpub/data/". An empty path gives "".
  std::string out = !path.empty() && path.front() == '/' ? "%2F" : "";
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    if (!name.empty()) out += (out.empty() || out == "%2F" ? "" : "/") + EncodedName(name);
    // When no slash is left, the last name has been handled and the view is emptied, which ends
    // the loop.
    path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
  }
  return out.empty() ? out : out + "/";
}

}  // namespace platform::net
