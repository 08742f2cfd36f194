/*
 * Turns the Markdown layer table into path rules and tests the quoted includes of source texts
 * against them. readLayerTable splits the section into lines and cells, takes each usable row as a
 * layer, translates the words of its include cell into Units and, last of all, spreads permissions
 * between layers into `allowed`. checkFile needs that finished table: it finds the file's layer,
 * resolves the includes to paths from the top of the checkout and asks allows(). Table trouble is
 * collected in `problems`, so reading goes on past a bad row or word.
 */
#include "LayerRules.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <string_view>

namespace archtest {

namespace {

// Text of nothing but blanks gives an empty string; the early return keeps substr from being
// called with npos, which would throw.
std::string trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return std::string(s.substr(first, last - first + 1));
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // getline removes only the '\n', so a file with CRLF endings would otherwise fail the
        // exact match on the heading.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(std::move(line));
    }
    return out;
}

// The cells of a table row `| a | b | c |`.
std::vector<std::string> cells(const std::string& row) {
    std::vector<std::string> out;
    std::string t = trim(row);
    // The outer bars go first, or the split would yield an empty cell in front and shift the
    // columns. A row that is a single bar ends up with no cells at all.
    if (t.starts_with('|')) t.erase(0, 1);
    if (t.ends_with('|')) t.pop_back();
    std::istringstream in(t);
    for (std::string cell; std::getline(in, cell, '|');) out.push_back(trim(cell));
    return out;
}

// Takes backticks in pairs, so "`src/a/`, `src/b/`" gives both paths and the comma between them is
// ignored. An unpaired last backtick ends the scan.
std::vector<std::string> backticked(const std::string& cell) {
    std::vector<std::string> out;
    for (std::size_t at = cell.find('`'); at != std::string::npos;) {
        const std::size_t end = cell.find('`', at + 1);
        if (end == std::string::npos) break;
        out.push_back(cell.substr(at + 1, end - at - 1));
        at = cell.find('`', end + 1);
    }
    return out;
}

// "runtime, the `Audio` interface and X (why)" -> "runtime", "the audio interface", "x".
std::vector<std::string> terms(std::string cell) {
    std::erase(cell, '`');
    // Asides in brackets go; "and" separates like a comma.
    for (std::size_t open = cell.find('('); open != std::string::npos; open = cell.find('(', open)) {
        const std::size_t close = cell.find(')', open);
        // An unclosed bracket drops the rest of the cell. The next search starts again at `open`,
        // because the erase has moved the following text there.
        cell.erase(open, close == std::string::npos ? std::string::npos : close - open + 1);
    }
    cell = lower(cell);
    // Runs after the brackets are gone and the text is lower case, so an "and" inside an aside
    // splits nothing. "a, b, and c" becomes "a, b,,c"; the empty term this leaves is dropped
    // below.
    for (std::size_t at = cell.find(" and "); at != std::string::npos; at = cell.find(" and ", at))
        cell.replace(at, 5, ",");
    std::vector<std::string> out;
    std::istringstream in(cell);
    for (std::string term; std::getline(in, term, ',');)
        if (std::string t = trim(term); !t.empty()) out.push_back(std::move(t));
    return out;
}

// "src/platform/render/" gives "render". A path that is a single file gives an empty name, which
// matches no term, since terms() returns no empty ones.
std::string lastFolderName(const std::string& folder) {
    if (!folder.ends_with('/')) return {};
    const std::string inner = folder.substr(0, folder.size() - 1);
    // For a folder without an inner slash find_last_of returns npos, and npos + 1 wraps to 0, so
    // the whole name is kept.
    return lower(inner.substr(inner.find_last_of('/') + 1));
}

// Words for parts of a layer, not a layer of their own.
struct Alias {
    const char* term;
    Unit unit;
};
// Keys must be lower case and free of backticks, brackets and " and ", as they are compared with
// the output of terms().
const Alias kAliases[] = {
    {"render", {"src/platform/render/"}},
    {"platform/sdl", {"src/platform/sdl/"}},
    {"headless twins", {"src/platform/headless/"}},
    {"their headless twins", {"src/platform/headless/"}},
    {"the platform interfaces", {"src/platform/", true}},
    {"the audio interface", {"src/platform/Audio.h"}},
    {"all", {""}},
};

// Only `#include "..."` is checked, so libraries and data name nothing here.
const char* const kNothingChecked[] = {
    "the standard library", "nlohmann-json", "sdl2", "sdl2_mixer", "cairo", "fontconfig", "libcurl", "data only",
};

bool isFolder(const std::string& path) { return path.empty() || path.ends_with('/'); }

}  // namespace

bool Unit::holds(const std::string& file) const {
    if (!isFolder(path)) return file == path;
    if (!file.starts_with(path)) return false;
    // With `flat`, a further slash after the folder rules the file out: "src/platform/" holds
    // "src/platform/Audio.h" but not a file in "src/platform/sdl/".
    return !flat || file.find('/', path.size()) == std::string::npos;
}

std::optional<std::size_t> LayerTable::layerOf(const std::string& file) const {
    std::optional<std::size_t> best;
    std::size_t bestLength = 0;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        for (const std::string& folder : layers[i].folders) {
            const bool holds = isFolder(folder) ? file.starts_with(folder) : file == folder;
            // The longest match wins: with "src/" and "src/platform/" as folders,
            // "src/platform/Audio.h" goes to the second, 13 characters against 4. On equal length
            // the earlier row stays. `!best` lets a first match count whatever its length.
            if (holds && (!best || folder.size() > bestLength)) {
                best = i;
                bestLength = folder.size();
            }
        }
    }
    return best;
}

bool LayerTable::allows(std::size_t layer, const std::string& file) const {
    const auto& allowed = layers.at(layer).allowed;
    return std::any_of(allowed.begin(), allowed.end(), [&](const Unit& u) { return u.holds(file); });
}

std::string LayerTable::nameOf(std::size_t layer) const {
    std::string name;
    for (const std::string& folder : layers.at(layer).folders) name += (name.empty() ? "`" : ", `") + folder + "`";
    return name;
}

LayerTable readLayerTable(const std::string& markdown) {
    LayerTable table;
    const std::vector<std::string> text = lines(markdown);
    auto at = std::find(text.begin(), text.end(), "## Layers");
    if (at == text.end()) {
        table.problems.push_back("no \"## Layers\" heading");
        return table;
    }
    // The search starts one line after the heading, which would itself match "## ". Deeper
    // headings such as "### " do not end the section.
    const auto sectionEnd = std::find_if(at + 1, text.end(), [](const std::string& l) { return l.starts_with("## "); });
    at = std::find_if(at, sectionEnd, [](const std::string& l) { return trim(l).starts_with('|'); });
    std::vector<std::vector<std::string>> rows;
    for (; at != sectionEnd && trim(*at).starts_with('|'); ++at) rows.push_back(cells(*at));
    // A usable table has at least three rows: the header, the dashes below it and one layer. A
    // section without a table ends here too, with zero rows.
    if (rows.size() < 3) {
        table.problems.push_back("the Layers table has no rows");
        return table;
    }
    std::optional<std::size_t> folderColumn, includeColumn;
    for (std::size_t c = 0; c < rows[0].size(); ++c) {
        if (lower(rows[0][c]) == "folder") folderColumn = c;
        if (lower(rows[0][c]) == "may include") includeColumn = c;
    }
    if (!folderColumn || !includeColumn) {
        table.problems.push_back("the Layers table lacks a \"folder\" or a \"may include\" column");
        return table;
    }

    // Rows first, then their words: a word may name a row further down.
    std::vector<std::string> includeCells;
    for (std::size_t r = 2; r < rows.size(); ++r) {
        const auto& row = rows[r];
        if (row.size() <= std::max(*folderColumn, *includeColumn)) {
            table.problems.push_back("a row of the Layers table has too few cells: \"" +
                                     (row.empty() ? "" : row.front()) + "\"");
            continue;
        }
        Layer layer;
        layer.folders = backticked(row[*folderColumn]);
        if (layer.folders.empty()) {
            table.problems.push_back("a row of the Layers table names no folder: \"" + row[*folderColumn] + "\"");
            continue;
        }
        // Both lists grow together, and only for rows that passed the checks, so includeCells[i]
        // belongs to table.layers[i] even after a skipped row.
        table.layers.push_back(std::move(layer));
        includeCells.push_back(row[*includeColumn]);
    }

    for (std::size_t i = 0; i < table.layers.size(); ++i) {
        Layer& layer = table.layers[i];
        for (const std::string& term : terms(includeCells[i])) {
            // The order of the tests matters: words that check nothing, then aliases, then "all of
            // the above", and only then folder names. An alias therefore wins over a folder with
            // the same last name.
            if (std::find(std::begin(kNothingChecked), std::end(kNothingChecked), term) != std::end(kNothingChecked))
                continue;
            const auto alias =
                std::find_if(std::begin(kAliases), std::end(kAliases), [&](const Alias& a) { return term == a.term; });
            if (alias != std::end(kAliases)) {
                layer.named.push_back(alias->unit);
                continue;
            }
            if (term == "all of the above") {
                // Covers the layers kept from earlier rows; in the first layer it adds nothing.
                for (std::size_t above = 0; above < i; ++above)
                    for (const std::string& folder : table.layers[above].folders) layer.named.push_back({folder});
                continue;
            }
            bool found = false;
            for (const Layer& other : table.layers) {
                // No break on a match: a term names every folder whose last part fits, in
                // whichever row it stands.
                for (const std::string& folder : other.folders) {
                    if (lastFolderName(folder) == term) {
                        layer.named.push_back({folder});
                        found = true;
                    }
                }
            }
            if (!found)
                table.problems.push_back("the layer " + table.nameOf(i) + " may include \"" + term +
                                         "\", which names no layer (teach tests/arch/LayerRules.cpp the word)");
        }
    }

    // A layer may include what the layers it names may include.
    const std::size_t n = table.layers.size();
    // Sized once and never resized, so the references reachOf returns stay valid during the
    // recursion.
    std::vector<std::vector<Unit>> reach(n);
    std::vector<int> state(n, 0);  // 0 not yet, 1 on the way, 2 done
    // A std::function because the lambda calls itself by name; the spelled-out return type makes
    // it return a reference instead of a copy.
    std::function<const std::vector<Unit>&(std::size_t)> reachOf = [&](std::size_t i) -> const std::vector<Unit>& {
        if (state[i] != 0) return reach[i];  // a cycle adds nothing more
        state[i] = 1;
        std::vector<Unit> out = table.layers[i].named;
        for (const Unit& u : table.layers[i].named) {
            // The owner is looked up by path, so naming a single file also brings in what the
            // layer holding that file may include, though not that layer's own folders.
            const auto owner = table.layerOf(u.path);
            if (owner && *owner != i)
                for (const Unit& v : reachOf(*owner)) out.push_back(v);
        }
        reach[i] = std::move(out);
        state[i] = 2;
        return reach[i];
    };
    for (std::size_t i = 0; i < n; ++i) {
        Layer& layer = table.layers[i];
        for (const std::string& folder : layer.folders) layer.allowed.push_back({folder});
        for (const Unit& u : reachOf(i)) layer.allowed.push_back(u);
    }
    return table;
}

// Works on text alone and evaluates no preprocessor conditions, so includes in both branches of an
// #if are returned. Angle-bracket includes and empty quotes are passed over.
std::vector<Include> quotedIncludes(const std::string& source) {
    // A line `#include "path"`, spaces allowed around the `#` and before the quote.
    const auto skipSpace = [](const std::string& t, std::size_t at) {
        while (at < t.size() && (t[at] == ' ' || t[at] == '\t')) ++at;
        return at;
    };
    std::vector<Include> out;
    const std::vector<std::string> text = lines(source);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string& t = text[i];
        std::size_t at = skipSpace(t, 0);
        if (at >= t.size() || t[at] != '#') continue;
        at = skipSpace(t, at + 1);
        if (t.compare(at, 7, "include") != 0) continue;
        at = skipSpace(t, at + 7);
        if (at >= t.size() || t[at] != '"') continue;
        const std::size_t end = t.find('"', at + 1);
        if (end == std::string::npos || end == at + 1) continue;
        out.push_back({static_cast<int>(i + 1), t.substr(at + 1, end - at - 1)});
    }
    return out;
}

std::vector<std::string> checkFile(const LayerTable& table, const std::string& file, const std::string& source,
                                   const FileExists& exists) {
    const auto layer = table.layerOf(file);
    // Without a layer there are no rules to apply, so this one message is the whole result and the
    // includes are not looked at.
    if (!layer) return {file + ": lies in no layer of the table in ARCHITECTURE.md"};
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(file).parent_path();
    std::vector<std::string> faults;
    for (const Include& inc : quotedIncludes(source)) {
        const std::string where = file + ":" + std::to_string(inc.line) + ": #include \"" + inc.path + "\"";
        // Where the compiler looks: beside the file, then the include folders.
        std::optional<std::string> target;
        for (const fs::path& base : {folder, fs::path("src"), fs::path("tools")}) {
            // Normalizing matters because the rules compare path prefixes: from "src/a",
            // "../b/X.h" must become "src/b/X.h", or it would count as lying in "src/a/".
            // generic_string keeps the slashes forward on Windows.
            const std::string candidate = (base / inc.path).lexically_normal().generic_string();
            // The first hit decides, so a file beside the source hides one of the same name in
            // src/ or tools/.
            if (exists(candidate)) {
                target = candidate;
                break;
            }
        }
        if (!target) {
            faults.push_back(where + " is no file beside it, in src/ or in tools/");
            continue;
        }
        // Asked before the target's owner is looked up, so a layer that may include "all" can
        // reach a file that lies in no layer.
        if (table.allows(*layer, *target)) continue;
        const auto owner = table.layerOf(*target);
        faults.push_back(where + ": " + table.nameOf(*layer) + " may not include " + *target +
                         (owner ? " (in " + table.nameOf(*owner) + ")" : ", which lies in no layer"));
    }
    return faults;
}

}  // namespace archtest
