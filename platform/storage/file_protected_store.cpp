/*
 * Keeps a table of texts in a file sealed with libsodium's secretbox. A thread started by the
 * constructor obtains the key and loads the table, while Read and Write wait on a latch until it
 * is done. The key is sought in the key file, then in the keyring, and is otherwise made anew.
 */
#include "platform/storage/file_protected_store.h"

#include <array>

#include <sodium.h>

#include "platform/base/console.h"
#include "platform/base/file.h"
#include "platform/storage/data_folder.h"

namespace platform {
namespace {

using KeyBytes = std::array<unsigned char, crypto_secretbox_KEYBYTES>;
constexpr std::size_t kNonceSize = crypto_secretbox_NONCEBYTES;
// A sealed text is 24 + 16 = 40 bytes longer than the plain one.
constexpr std::size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

/// In hexadecimal, as a keyring keeps texts.
std::string NewKey() {
  KeyBytes key;
  crypto_secretbox_keygen(key.data());
  // Two digits for each of the 32 key bytes, and the closing zero that sodium_bin2hex writes.
  std::array<char, 2 * sizeof key + 1> digits;
  return sodium_bin2hex(digits.data(), digits.size(), key.data(), key.size());
}

std::optional<KeyBytes> ParseKey(std::string_view digits) {
  KeyBytes key;
  // The length is checked because a shorter run of digits would also parse and leave the end of
  // `key` unset.
  const bool valid = digits.size() == 2 * key.size() &&
                     sodium_hex2bin(key.data(), key.size(), digits.data(), digits.size(), nullptr,
                                    nullptr, nullptr) == 0;
  return valid ? std::optional(key) : std::nullopt;
}

/// Nothing for a missing file, and for an unreadable one, which is reported.
std::optional<std::string> ReadKeyFile(const std::filesystem::path& file) {
  std::optional<std::string> digits;
  RunGuarded([&] {
    if (exists(file)) digits = ReadFile(file);
  });
  return digits;
}

/// A fresh nonce, then the authenticated cipher text.
std::string Seal(std::string_view plain, const KeyBytes& key) {
  std::string sealed(kOverhead + plain.size(), '\0');
  // Each sealing needs a new nonce, since repeating one under the same key would break the
  // secrecy. It is stored in front because Unseal needs it again.
  randombytes_buf(sealed.data(), kNonceSize);
  crypto_secretbox_easy(Bytes(sealed) + kNonceSize, Bytes(plain), plain.size(), Bytes(sealed),
                        key.data());
  return sealed;
}

std::string Unseal(std::string_view sealed, const KeyBytes& key) {
  // This also keeps the unsigned subtraction below from wrapping. Exactly 40 bytes is valid and
  // holds an empty text.
  if (sealed.size() < kOverhead) throw FormatError("It is cut short");
  std::string plain(sealed.size() - kOverhead, '\0');
  if (crypto_secretbox_open_easy(Bytes(plain), Bytes(sealed) + kNonceSize,
                                 sealed.size() - kNonceSize, Bytes(sealed), key.data()) != 0) {
    throw FormatError("It is damaged, or was written with another key");
  }
  return plain;
}

}  // namespace

FileProtectedStore::FileProtectedStore(const std::filesystem::path& folder,
                                       std::shared_ptr<Keyring> keyring)
    : file_(folder / "protected"),
      keyFile_(folder / "protected.key"),
      keyring_(std::move(keyring)),
      opener_([this](const std::stop_token& stop) {
        // The guard lets the latch open even when Open fails, or readers would wait forever. The
        // latch goes before the task result, so whoever that wakes can read at once. `opener_` is
        // the last member: the others exist before the thread starts and outlive it.
        RunGuarded([&] { Open(stop); });
        open_.count_down();
        opening_.SetResult();
      }) {}

std::optional<std::string> FileProtectedStore::Read(std::string_view key) const {
  open_.wait();
  return table_.Find(key);
}

void FileProtectedStore::Write(std::string_view key, std::string_view text) {
  open_.wait();
  table_.Set(key, text);
  table_.Save(file_, [this](std::string_view plain) {
    // The text is in the table by now, so Read can return it even though saving fails.
    if (key_.empty()) throw IoError("The protected store has no key");
    return Seal(plain, *ParseKey(key_));
  });
}

void FileProtectedStore::Open(const std::stop_token& stop) {
  if (sodium_init() < 0) throw InvalidOperationError("Cannot set up encryption");
  key_ = ObtainKey(stop);
  if (key_.empty()) return;
  table_.Load(file_, [this](std::string_view sealed) { return Unseal(sealed, *ParseKey(key_)); });
}

std::string FileProtectedStore::ObtainKey(const std::stop_token& stop) const {
  // A key file is newer than whatever the keyring holds: it goes as soon as the keyring takes over.
  const std::optional<std::string> inFile = ReadKeyFile(keyFile_);
  std::string key = inFile.value_or("");
  if (!inFile && keyring_) key = keyring_->Find(file_, stop).value_or("");

  const bool isKnown = ParseKey(key).has_value();
  // A key from the keyring needs no storing; one from the key file goes on, to be offered to the
  // keyring.
  if (isKnown && !inFile) return key;
  if (!isKnown) key = NewKey();

  if (keyring_ && !stop.stop_requested() && keyring_->Keep(file_, key, stop)) {
    // The file goes only after the keyring has accepted the key, so the key is always held
    // somewhere.
    remove(keyFile_);
  } else if (stop.stop_requested()) {
    return {};  // Quitting at the keyring's prompt must not replace the key that it holds.
  } else if (!isKnown) {
    // A known key that gets here came from the key file and is still there, so only a new one is
    // written.
    ReplacePrivateFile(keyFile_, key);
  }
  return key;
}

}  // namespace platform
