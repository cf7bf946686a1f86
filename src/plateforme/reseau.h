#pragma once
// Name resolution and ICMP echo requests.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

using AdresseIPv4 = std::array<std::uint8_t, 4>;

// One ICMP handle, closed with the object.
class SessionPing {
  public:
    virtual ~SessionPing() = default;
    // The round-trip time in ms of one echo carrying `donnees`; none when no successful reply
    // came within `delaiMs`.
    virtual std::optional<std::uint32_t> echo(const AdresseIPv4& adresse,
                                              const std::string& donnees,
                                              std::uint32_t delaiMs) = 0;
};

class ServiceReseau {
  public:
    virtual ~ServiceReseau() = default;
    // The first IPv4 address of the answer for a name or a literal address (an IPv4 address
    // written as an IPv6-mapped one counts); none when there is no such address.
    virtual std::optional<AdresseIPv4> resoudreIPv4(const std::string& hote) = 0;
    // None when the handle cannot be opened.
    virtual std::unique_ptr<SessionPing> ouvrirPing() = 0;
};
