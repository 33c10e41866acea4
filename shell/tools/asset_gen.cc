// Generates the asset table from the console's build output folder.
//   asset-gen <dist-dir> <table.cc> <table.gperf>
// Every regular file under <dist-dir> becomes one entry, compressed with Brotli at the
// highest quality. <table.gperf> lists the keys for gperf, whose perfect hash the
// table's lookup uses; <table.cc> holds the compressed bytes, the entries and the
// script bundle's SHA-256 hash-source text.
#include <brotli/encode.h>
#include <glib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Entry {
  std::string key;
  std::string bytes;
  std::vector<std::uint8_t> compressed;
};

[[noreturn]] void fail(std::string_view message) {
  std::cerr << "asset-gen: " << message << "\n";
  std::exit(1);
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    fail("cannot read " + path.string());
  }
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> compress(std::string_view bytes, std::string_view key) {
  const bool text = key.ends_with(".html") || key.ends_with(".js") || key.ends_with(".css");
  std::vector<std::uint8_t> out(BrotliEncoderMaxCompressedSize(bytes.size()) + 16);
  std::size_t size = out.size();
  if (BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_MAX_WINDOW_BITS,
                            text ? BROTLI_MODE_TEXT : BROTLI_MODE_GENERIC, bytes.size(),
                            reinterpret_cast<const std::uint8_t*>(bytes.data()), &size,
                            out.data()) == BROTLI_FALSE) {
    fail("Brotli compression failed for " + std::string{key});
  }
  out.resize(size);
  return out;
}

// A C++ string literal of `text`, every byte outside plain ASCII letters, digits and a
// few safe signs written as a three-digit octal escape.
std::string literal(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
        std::string_view{"/._-@+~"}.find(c) != std::string_view::npos) {
      out.push_back(c);
    } else {
      const char escape[] = {'\\', static_cast<char>('0' + ((u >> 6U) & 7U)),
                             static_cast<char>('0' + ((u >> 3U) & 7U)), static_cast<char>('0' + (u & 7U))};
      out.append(escape, sizeof escape);
    }
  }
  return out + "\"";
}

// The key of the script the document loads: the src of its first script element.
std::string script_bundle_key(std::string_view document) {
  for (auto tag = document.find("<script"); tag != std::string_view::npos;
       tag = document.find("<script", tag + 1)) {
    const auto end = document.find('>', tag);
    const auto element =
        document.substr(tag, end == std::string_view::npos ? std::string_view::npos : end - tag);
    const auto src = element.find(" src=");
    if (src == std::string_view::npos || src + 6 > element.size()) {
      continue;
    }
    const char quote = element[src + 5];
    const auto value_start = src + (quote == '"' || quote == '\'' ? 6 : 5);
    const auto value_end = element.find_first_of(
        quote == '"' || quote == '\'' ? std::string_view{&quote, 1} : " >", value_start);
    std::string_view value = element.substr(value_start, value_end - value_start);
    if (value.starts_with("./")) {
      value.remove_prefix(1);
    }
    return value.starts_with('/') ? std::string{value} : "/" + std::string{value};
  }
  fail("the console document names no script bundle");
}

std::string script_hash_source(std::string_view bundle) {
  GChecksum* checksum = g_checksum_new(G_CHECKSUM_SHA256);
  g_checksum_update(checksum, reinterpret_cast<const guchar*>(bundle.data()),
                    static_cast<gssize>(bundle.size()));
  std::uint8_t digest[32];
  gsize digest_size = sizeof digest;
  g_checksum_get_digest(checksum, digest, &digest_size);
  g_checksum_free(checksum);
  gchar* base64 = g_base64_encode(digest, digest_size);
  std::string out = "'sha256-" + std::string{base64} + "'";
  g_free(base64);
  return out;
}

void write_text(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) {
    fail("cannot write " + path.string());
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::span args(argv, static_cast<std::size_t>(argc));
  if (args.size() != 4) {
    fail("usage: asset-gen <dist-dir> <table.cc> <table.gperf>");
  }
  const fs::path dist = args[1];
  if (!fs::is_directory(dist)) {
    fail("no console build output at " + dist.string() + " (run `npx vite build` first)");
  }

  std::vector<Entry> entries;
  for (const auto& item : fs::recursive_directory_iterator(dist)) {
    if (!item.is_regular_file()) {
      continue;
    }
    std::string key = "/";
    key += fs::relative(item.path(), dist).generic_string();
    std::string bytes = read_file(item.path());
    auto compressed = compress(bytes, key);
    entries.push_back({std::move(key), std::move(bytes), std::move(compressed)});
  }
  std::ranges::sort(entries, {}, &Entry::key);

  const auto document = std::ranges::find(entries, "/index.html", &Entry::key);
  if (document == entries.end()) {
    fail("the console build output has no index.html");
  }
  const auto bundle_key = script_bundle_key(document->bytes);
  const auto bundle = std::ranges::find(entries, bundle_key, &Entry::key);
  if (bundle == entries.end()) {
    fail("the script bundle " + bundle_key + " named by the document is not in the build output");
  }

  std::ostringstream gperf;
  gperf << "%language=C++\n%define class-name AssetHash\n%define lookup-function-name find\n"
           "%struct-type\n%readonly-tables\n%compare-lengths\n%global-table\n"
           "struct AssetSlot { const char* name; unsigned index; };\n%%\n";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    gperf << literal(entries[i].key) << ", " << i << "\n";
  }
  gperf << "%%\n";
  write_text(args[3], gperf.str());

  std::ostringstream cc;
  cc << "// Generated by asset-gen from the console's build output; do not edit.\n"
        "#include <cstddef>\n#include <cstring>\n#include <string_view>\n\n#include \"asset_table.h\"\n\n"
        "namespace rookvale {\n\nnamespace {\n\n";
  std::size_t total_compressed = 0;
  std::size_t total_size = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    cc << "// " << literal(entries[i].key) << ": " << entries[i].bytes.size() << " bytes\n"
       << "constexpr unsigned char asset_" << i << "[] = {";
    for (std::size_t b = 0; b < entries[i].compressed.size(); ++b) {
      cc << (b % 20 == 0 ? "\n   " : "") << ' ' << static_cast<unsigned>(entries[i].compressed[b]) << ',';
    }
    cc << "\n};\n\n";
    total_compressed += entries[i].compressed.size();
    total_size += entries[i].bytes.size();
  }
  cc << "constexpr AssetEntry entries[] = {\n";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    cc << "    {std::string_view{" << literal(entries[i].key) << ", " << entries[i].key.size() << "}, asset_"
       << i << ", sizeof asset_" << i << ", " << entries[i].bytes.size() << "},\n";
  }
  cc << "};\n\n"
        "#pragma GCC diagnostic push\n"
        "#pragma GCC diagnostic ignored \"-Wmissing-field-initializers\"\n"
        "#include \"asset_lookup.inc\"\n"
        "#pragma GCC diagnostic pop\n\n"
        "const AssetEntry* lookup(std::string_view key) {\n"
        "  const AssetSlot* slot = AssetHash::find(key.data(), key.size());\n"
        "  if (slot == nullptr || entries[slot->index].key != key) {\n    return nullptr;\n  }\n"
        "  return &entries[slot->index];\n}\n\n"
        "constexpr AssetTable table{entries, "
     << literal(script_hash_source(bundle->bytes))
     << ", lookup};\n\n}  // namespace\n\n"
        "const AssetTable& compiled_asset_table() { return table; }\n\n}  // namespace rookvale\n";
  write_text(args[2], cc.str());

  std::cout << "asset-gen: " << entries.size() << " files, " << total_compressed << " bytes compressed from "
            << total_size << "\n";
  return 0;
}
