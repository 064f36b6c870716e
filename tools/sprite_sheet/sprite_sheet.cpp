// sprite_sheet — renders the game's SVG sprites onto one PNG so the artist
// can check them side by side, through the same SVG rasteriser the game uses.
//
//   sprite_sheet <folder> <out.png>           contact sheet of every .svg
//   sprite_sheet <folder> <out.png> --tiles   3x3 tilings of each hex look,
//                                             a mixed coast and every object
//                                             standing on a hex
//   sprite_sheet <folder> <out.png> --units   a small battlefield (units,
//                                             markers, hex outlines, effects)
//                                             at 2x and at game size, and every
//                                             animation as a strip of frames
//   sprite_sheet <folder> <out.png> --ui      the panels, cards, icons and
//                                             portraits put together at game
//                                             size, with stand-in text
//   options: --scale N (contact sheet at N x, cells grow to fit)
//            --only a,b (only files whose name starts with a or b)
//
// Sprites are drawn at 2x their viewBox size unless said otherwise. Files that
// fail to load or come out fully transparent are listed on stderr and make the
// exit code 1.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

int kScale = 2;                    // render size relative to the viewBox (--scale)
constexpr int kHexW = 60;          // hex top width in px at 1x
constexpr int kRowStep = 52;       // vertical distance between hex rows
constexpr int kHexH = 70;          // hex top viewBox height

struct Sprite {
    std::string name;              // file name without .svg
    SDL_Surface* surf = nullptr;   // ARGB8888, kScale x viewBox size
};

// Loads an SVG at `scale` times its own size (0 = kScale); fitting into maxW x maxH if given.
SDL_Surface* loadSvg(const fs::path& path, int maxW = 0, int maxH = 0, int scale = 0) {
    if (scale <= 0) scale = kScale;
    SDL_Surface* natural = IMG_Load(path.string().c_str());
    if (!natural) return nullptr;
    int w = natural->w * scale, h = natural->h * scale;
    SDL_FreeSurface(natural);
    if (maxW > 0 && (w > maxW || h > maxH)) {
        double f = std::min(double(maxW) / w, double(maxH) / h);
        w = int(w * f);
        h = int(h * f);
    }
    SDL_RWops* rw = SDL_RWFromFile(path.string().c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* sized = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (!sized) return nullptr;
    SDL_Surface* out = SDL_ConvertSurfaceFormat(sized, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(sized);
    return out;
}

bool fullyTransparent(SDL_Surface* s) {
    SDL_LockSurface(s);
    bool empty = true;
    for (int y = 0; y < s->h && empty; ++y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if (row[x] >> 24) { empty = false; break; }
    }
    SDL_UnlockSurface(s);
    return empty;
}

void fill(SDL_Surface* dst, int x, int y, int w, int h, Uint32 argb) {
    SDL_Rect r{x, y, w, h};
    SDL_FillRect(dst, &r, argb);
}

void checker(SDL_Surface* dst, int x0, int y0, int w, int h) {
    const int c = 8;
    for (int y = 0; y < h; y += c)
        for (int x = 0; x < w; x += c)
            fill(dst, x0 + x, y0 + y, std::min(c, w - x), std::min(c, h - y),
                 ((x / c + y / c) & 1) ? 0xFFE4E4E4 : 0xFFF8F8F8);
}

void blit(SDL_Surface* src, SDL_Surface* dst, int x, int y) {
    SDL_Rect r{x, y, 0, 0};
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(src, nullptr, dst, &r);
}

// A 3x5 pixel font, enough for sprite names.
void text(SDL_Surface* dst, int x, int y, const std::string& s, Uint32 argb, int px = 2) {
    static const std::map<char, const char*> glyphs = {
        {'a', "010101111101101"}, {'b', "110101110101110"}, {'c', "011100100100011"},
        {'d', "110101101101110"}, {'e', "111100110100111"}, {'f', "111100110100100"},
        {'g', "011100101101011"}, {'h', "101101111101101"}, {'i', "111010010010111"},
        {'j', "001001001101010"}, {'k', "101101110101101"}, {'l', "100100100100111"},
        {'m', "101111111101101"}, {'n', "110101101101101"}, {'o', "010101101101010"},
        {'p', "110101110100100"}, {'q', "010101101110011"}, {'r', "110101110101101"},
        {'s', "011100010001110"}, {'t', "111010010010010"}, {'u', "101101101101111"},
        {'v', "101101101101010"}, {'w', "101101111111101"}, {'x', "101101010101101"},
        {'y', "101101010010010"}, {'z', "111001010100111"}, {'0', "111101101101111"},
        {'1', "010110010010111"}, {'2', "110001010100111"}, {'3', "110001010001110"},
        {'4', "101101111001001"}, {'5', "111100110001110"}, {'6', "011100111101111"},
        {'7', "111001010010010"}, {'8', "111101111101111"}, {'9', "111101111001110"},
        {'_', "000000000000111"}, {'-', "000000111000000"}, {'.', "000000000000010"},
        {'+', "000010111010000"}, {':', "000010000010000"}, {',', "000000000010100"},
        {'!', "010010010000010"}, {'?', "110001010000010"}, {'%', "101001010100101"},
    };
    for (char ch : s) {
        auto it = glyphs.find(ch);
        if (it != glyphs.end())
            for (int i = 0; i < 15; ++i)
                if (it->second[i] == '1') fill(dst, x + (i % 3) * px, y + (i / 3) * px, px, px, argb);
        x += 4 * px;
    }
}

SDL_Surface* newSheet(int w, int h, Uint32 argb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s) SDL_FillRect(s, nullptr, argb);
    return s;
}

// Top-left pixel of hex (row, col) in a pointy-top grid, odd rows shifted right.
SDL_Point hexOrigin(int row, int col, int x0, int y0) {
    return {x0 + (col * kHexW + (row & 1) * kHexW / 2) * kScale, y0 + row * kRowStep * kScale};
}

// Draws a grid of hexes back to front: each row's sides first, then its tops.
// look(row, col) names the hex look ("reich", "water"...); empty = no hex.
template <class Look>
void drawGrid(SDL_Surface* dst, const std::map<std::string, Sprite>& all, int rows, int cols,
              int x0, int y0, Look look) {
    for (int r = 0; r < rows; ++r)
        for (const char* part : {"_side", ""})
            for (int c = 0; c < cols; ++c) {
                std::string l = look(r, c);
                if (l.empty()) continue;
                auto it = all.find("hex_" + l + part);
                if (it == all.end()) continue;
                SDL_Point p = hexOrigin(r, c, x0, y0);
                blit(it->second.surf, dst, p.x, p.y);
            }
}

int contactSheet(const std::vector<Sprite>& sprites, const char* out, bool fitted) {
    int cellW = 264, cellH = 196;
    const int label = 18;
    if (!fitted) {   // --scale given: cells grow to the biggest sprite
        cellW = cellH = 0;
        for (auto& s : sprites) {
            cellW = std::max(cellW, s.surf->w + 16);
            cellH = std::max(cellH, s.surf->h + 16);
        }
    }
    const int cols = std::max(1, std::min<int>(7, 1900 / cellW));
    const int rows = int((sprites.size() + cols - 1) / cols);
    SDL_Surface* sheet = newSheet(cols * cellW + 8, rows * (cellH + label) + 8, 0xFF3A3F47);
    for (size_t i = 0; i < sprites.size(); ++i) {
        int cx = 8 + int(i % cols) * cellW, cy = 8 + int(i / cols) * (cellH + label);
        checker(sheet, cx, cy, cellW - 8, cellH - 8);
        SDL_Surface* s = sprites[i].surf;
        blit(s, sheet, cx + (cellW - 8 - s->w) / 2, cy + (cellH - 8 - s->h) / 2);
        text(sheet, cx, cy + cellH - 4, sprites[i].name, 0xFFF0F0F0);
    }
    int rc = IMG_SavePNG(sheet, out);
    SDL_FreeSurface(sheet);
    return rc;
}

bool startsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

// Panels, portraits and icons drawn by the interface, not on the map.
bool isUiArt(const std::string& n) {
    for (const char* p : {"face_", "card_", "price_", "indicator_", "dot_", "board_", "report_", "end_",
                          "accept_", "decline_", "pause_", "flag_", "app_icon", "sea_background",
                          "nuclear_mushroom"})
        if (startsWith(n, p)) return true;
    return false;
}

// Markers, outlines and flames that only make sense on top of something else.
bool isOverlay(const std::string& n) {
    return startsWith(n, "outline_") || startsWith(n, "unit_can_turn") || startsWith(n, "platform_flame");
}

int tilesSheet(const std::map<std::string, Sprite>& all, const char* out) {
    std::vector<std::string> looks;
    for (auto& [name, sp] : all)
        if (name.rfind("hex_", 0) == 0 && name.find("_side") == std::string::npos)
            looks.push_back(name.substr(4));

    const int tileW = (3 * kHexW + kHexW / 2) * kScale, tileH = (2 * kRowStep + 80) * kScale;
    const int pad = 24;
    // Every non-hex sprite that stands on a hex goes in the lower strip.
    std::vector<const Sprite*> objects;
    for (auto& [name, sp] : all)
        if (name.rfind("hex_", 0) != 0 && sp.surf->w <= 120 * kScale && sp.surf->h <= 80 * kScale &&
            !isUiArt(name) && !isOverlay(name))
            objects.push_back(&sp);
    const int objCols = 8;
    const int objRows = int((objects.size() + objCols - 1) / objCols);
    const int coastW = 7 * kHexW * kScale, coastH = (4 * kRowStep + 80) * kScale;

    int w = std::max<int>(int(looks.size()) * (tileW + pad), coastW + pad) + pad;
    w = std::max(w, objCols * (kHexW * kScale + pad) + pad);
    int h = pad + tileH + pad + coastH + pad + objRows * (100 * kScale + pad) + pad;
    SDL_Surface* sheet = newSheet(w, h, 0xFF2B4C6F);

    int x = pad;
    for (auto& l : looks) {
        drawGrid(sheet, all, 3, 3, x, pad, [&](int, int) { return l; });
        text(sheet, x, pad + tileH + 2, l, 0xFFF0F0F0);
        x += tileW + pad;
    }

    // A small coast: the three states side by side, water around them. The sea
    // goes down first so the land's cliff band shows along every shore.
    const char* coast[5] = {"wwwwwww", "wuurddw", "wuurrdd", "wuurddw", "wwwwwww"};
    int cy = pad + tileH + pad;
    for (bool sea : {true, false})
        drawGrid(sheet, all, 5, 7, pad, cy, [&](int r, int c) -> std::string {
            char k = coast[r][c];
            if ((k == 'w') != sea) return "";
            return k == 'u' ? "utopia" : k == 'r' ? "reich" : k == 'd' ? "dystopia" : "water";
        });

    // Objects: each centred on a hex centre, on the look its name hints at.
    int oy = cy + coastH + pad;
    for (size_t i = 0; i < objects.size(); ++i) {
        const std::string& n = objects[i]->name;
        std::string look = "reich";
        for (const char* l : {"utopia", "dystopia"})
            if (n.find(l) != std::string::npos) look = l;
        if (n.find("sea") != std::string::npos || n.find("airship") != std::string::npos ||
            n.rfind("ship", 0) == 0)
            look = "water";
        if (n.find("socialist") != std::string::npos) look = "dystopia";
        int ox = pad + int(i % objCols) * (kHexW * kScale + pad);
        int top = oy + int(i / objCols) * (100 * kScale + pad) + 15 * kScale;
        drawGrid(sheet, all, 1, 1, ox, top, [&](int, int) { return look; });
        SDL_Surface* s = objects[i]->surf;
        int centreX = ox + kHexW * kScale / 2, centreY = top + kHexH * kScale / 2;
        blit(s, sheet, centreX - s->w / 2, centreY - s->h / 2);
        text(sheet, ox, top + 82 * kScale, n.substr(0, 14), 0xFFF0F0F0);
    }

    int rc = IMG_SavePNG(sheet, out);
    SDL_FreeSurface(sheet);
    return rc;
}

// ---------------------------------------------------------------------------
// Sprites by name at any scale, loaded on first use (for --units and --ui).
class Library {
public:
    explicit Library(const std::vector<fs::path>& files) {
        for (auto& f : files) paths_[f.stem().string()] = f;
    }
    ~Library() {
        for (auto& [k, s] : cache_) SDL_FreeSurface(s);
    }
    bool has(const std::string& n) const { return paths_.count(n) > 0; }
    std::vector<std::string> names() const {
        std::vector<std::string> v;
        for (auto& [n, p] : paths_) v.push_back(n);
        return v;
    }
    SDL_Surface* get(const std::string& n, int scale) {
        auto key = std::make_pair(n, scale);
        auto it = cache_.find(key);
        if (it != cache_.end()) return it->second;
        auto p = paths_.find(n);
        SDL_Surface* s = p == paths_.end() ? nullptr : loadSvg(p->second, 0, 0, scale);
        if (!s && p != paths_.end()) std::fprintf(stderr, "failed to load: %s\n", p->second.string().c_str());
        cache_[key] = s;
        return s;
    }
    // Draws sprite n with its centre at (cx, cy); false when it is missing.
    bool centred(SDL_Surface* dst, const std::string& n, int scale, int cx, int cy) {
        SDL_Surface* s = get(n, scale);
        if (!s) return false;
        blit(s, dst, cx - s->w / 2, cy - s->h / 2);
        return true;
    }
    bool at(SDL_Surface* dst, const std::string& n, int scale, int x, int y) {
        SDL_Surface* s = get(n, scale);
        if (!s) return false;
        blit(s, dst, x, y);
        return true;
    }

private:
    std::map<std::string, fs::path> paths_;
    std::map<std::pair<std::string, int>, SDL_Surface*> cache_;
};

// Hex centre of (row, col) at `scale`, for a grid whose first hex top-left is (x0, y0).
SDL_Point hexCentre(int row, int col, int x0, int y0, int scale) {
    return {x0 + (col * kHexW + (row & 1) * kHexW / 2 + kHexW / 2) * scale,
            y0 + (row * kRowStep + kHexH / 2) * scale};
}

// One thing standing on (or floating over) a hex: its sprite centre sits
// (dx, dy) px (at 1x) from the hex centre.
struct Put {
    int row, col;
    std::string name;
    int dx = 0, dy = 0;
};

// The placement rules the game uses (see assets/sprites/README.md).
constexpr int kCanTurnDy = -34;            // unit_can_turn centre above a unit's hex centre
constexpr int kPlatformHover = -40;        // a landing platform, high over its hex
const SDL_Point kFlameOffset[2] = {{-14, 32}, {14, 32}};   // flame centres from the platform centre

void battlefield(SDL_Surface* dst, Library& lib, int x0, int y0, int scale) {
    static const char* map[5] = {"uuurrrdd", "uurrrrdd", "uurrrddd", "wwrrrddw", "wwwwwwww"};
    const int rows = 5, cols = 8;
    auto look = [&](int r, int c) -> std::string {
        switch (map[r][c]) {
            case 'u': return "utopia";
            case 'r': return "reich";
            case 'd': return "dystopia";
            default: return "water";
        }
    };
    // Sea first, then land, each row back to front: sides, then tops.
    for (bool sea : {true, false})
        for (int r = 0; r < rows; ++r)
            for (const char* part : {"_side", ""})
                for (int c = 0; c < cols; ++c) {
                    if ((map[r][c] == 'w') != sea) continue;
                    SDL_Point p = hexCentre(r, c, x0, y0, scale);
                    lib.at(dst, "hex_" + look(r, c) + part, scale, p.x - kHexW / 2 * scale, p.y - kHexH / 2 * scale);
                }
    // Hex outlines lie on the ground, under every object.
    // The selected hex goes last so its line stays whole.
    const Put outlines[] = {{1, 3, "outline_reachable"}, {1, 4, "outline_reachable"}, {2, 2, "outline_reachable"},
                            {2, 4, "outline_reachable"}, {3, 3, "outline_reachable"}, {3, 2, "outline_reachable"},
                            {1, 5, "outline_war"},       {2, 5, "outline_war"},       {1, 6, "outline_war"},
                            {0, 5, "outline_war"},       {2, 3, "outline_select"}};
    for (auto& o : outlines) {
        SDL_Point p = hexCentre(o.row, o.col, x0, y0, scale);
        lib.centred(dst, o.name, scale, p.x, p.y);
    }
    // Objects, back rows first. A unit that can still act gets the chevron.
    std::vector<Put> things = {
        {0, 0, "tree_2"},          {0, 2, "soldier_utopia"},  {0, 3, "lemming_reich", -14, 0},
        {0, 4, "tank"},            {0, 4, "unit_can_turn", 0, kCanTurnDy},
        {0, 6, "soldier_dystopia"}, {0, 7, "lemming_dystopia", 10, 0},
        {1, 1, "soldier_utopia"},  {1, 1, "unit_can_turn", 0, kCanTurnDy},
        {1, 2, "house_reich"},     {1, 4, "soldier_reich"},   {1, 6, "soldier_dystopia"},
        {2, 0, "lemming_utopia_2", 8, 0}, {2, 0, "lemming_utopia", -12, 0},
        {2, 3, "soldier_reich"},   {2, 3, "unit_can_turn", 0, kCanTurnDy},
        {2, 5, "explosion_2"},     {2, 6, "soldier_dystopia"},
        {3, 1, "ship_sail_2"},     {3, 4, "lemming_reich_2", 12, 0}, {3, 4, "platform", 0, kPlatformHover},
        {3, 5, "explosion_3"},     {3, 7, "ship"},
        {4, 3, "ship_sail_1"},     {4, 6, "explosion_1"}};
    for (auto& t : things) {
        SDL_Point p = hexCentre(t.row, t.col, x0, y0, scale);
        int cx = p.x + t.dx * scale, cy = p.y + t.dy * scale;
        if (t.name == "platform")   // the flames hang under the nozzles, behind the deck
            for (int i = 0; i < 2; ++i)
                lib.centred(dst, i ? "platform_flame_2" : "platform_flame_1", scale, cx + kFlameOffset[i].x * scale,
                            cy + kFlameOffset[i].y * scale);
        lib.centred(dst, t.name, scale, cx, cy);
    }
}

// Frames of one animation, in order: "explosion_1.._3", "lemming_reich" + "_2",
// "face_joe_idle/_blink/_speak".
std::vector<std::vector<std::string>> animations(const Library& lib) {
    std::map<std::string, std::vector<std::string>> groups;
    for (auto& n : lib.names()) {
        size_t u = n.find_last_of('_');
        if (u == std::string::npos) continue;
        std::string base = n.substr(0, u), tail = n.substr(u + 1);
        bool number = !tail.empty() && std::all_of(tail.begin(), tail.end(), ::isdigit);
        if (startsWith(n, "face_") && (tail == "idle" || tail == "blink" || tail == "speak")) {
            groups[base].push_back(n);
        } else if (number && (base.rfind("tree", 0) != 0)) {
            if (groups[base].empty() && lib.has(base) && tail == "2") groups[base].push_back(base);
            groups[base].push_back(n);
        }
    }
    std::vector<std::vector<std::string>> out;
    for (auto& [b, v] : groups) {
        if (startsWith(b, "face_")) {   // idle, blink, speak
            std::sort(v.begin(), v.end(), [](const std::string& a, const std::string& c) {
                auto rank = [](const std::string& s) {
                    return s.find("_idle") != std::string::npos ? 0 : s.find("_blink") != std::string::npos ? 1 : 2;
                };
                return rank(a) < rank(c);
            });
        }
        if (v.size() > 1) out.push_back(v);
    }
    return out;
}

int unitsSheet(Library& lib, const char* out) {
    const int pad = 24;
    const int fieldW = (8 * kHexW + kHexW / 2), fieldH = (4 * kRowStep + 80);
    auto anims = animations(lib);
    // strip height: the tallest frame at 2x, plus the 1x copy under it
    int stripsH = 0, stripsW = 0;
    for (auto& a : anims) {
        int w = 0, h = 0;
        for (auto& n : a)
            if (SDL_Surface* s = lib.get(n, 2)) {
                w += s->w + 12;
                h = std::max(h, s->h);
            }
        stripsW = std::max(stripsW, w + 260);
        stripsH += h + h / 2 + pad + 14;
    }
    int w = std::max(pad + fieldW * 2 + pad + fieldW + pad, stripsW + 2 * pad);
    int h = pad + fieldH * 2 + pad + stripsH + pad;
    SDL_Surface* sheet = newSheet(w, h, 0xFF2B4C6F);

    battlefield(sheet, lib, pad, pad, 2);
    text(sheet, pad, pad + fieldH * 2 - 6, "2x", 0xFFF0F0F0);
    battlefield(sheet, lib, pad + fieldW * 2 + pad, pad, 1);
    text(sheet, pad + fieldW * 2 + pad, pad + fieldH + 8, "game size", 0xFFF0F0F0);

    int y = pad + fieldH * 2 + pad;
    for (auto& a : anims) {
        int x = pad, hmax = 0;
        for (auto& n : a)
            if (SDL_Surface* s = lib.get(n, 2)) hmax = std::max(hmax, s->h);
        checker(sheet, pad - 4, y - 4, stripsW - 252, hmax + hmax / 2 + 12);
        for (auto& n : a) {
            SDL_Surface* s2 = lib.get(n, 2);
            SDL_Surface* s1 = lib.get(n, 1);
            if (!s2 || !s1) continue;
            blit(s2, sheet, x, y + hmax - s2->h);
            blit(s1, sheet, x + (s2->w - s1->w) / 2, y + hmax + 4);
            x += s2->w + 12;
        }
        std::string label = a.front();
        text(sheet, pad + stripsW - 240, y + 4, label + " x" + std::to_string(a.size()), 0xFFF0F0F0);
        y += hmax + hmax / 2 + pad + 14;
    }
    int rc = IMG_SavePNG(sheet, out);
    SDL_FreeSurface(sheet);
    return rc;
}

// Stand-in text: lines of the pixel font.
void para(SDL_Surface* dst, int x, int y, const std::vector<std::string>& lines, Uint32 argb, int lead = 16) {
    for (auto& l : lines) {
        text(dst, x, y, l, argb);
        y += lead;
    }
}

int uiSheet(Library& lib, const char* out) {
    const Uint32 inkText = 0xFF2A2420, softText = 0xFF6B5A45;
    const int pad = 24;
    const int w = pad + 3 * (480 + pad), h = pad + 480 + pad + 360 + pad + 130 + pad;
    SDL_Surface* sheet = newSheet(w, h, 0xFF3A3F47);   // a dark panel colour, like the game's windows

    // Three offer cards: portrait in the slot, stand-in text, price tag and the two stamps.
    const char* faces[3] = {"face_mamontov_speak", "face_joe_idle", "face_unknown"};
    const char* names[3] = {"mamontov, minister of finance", "joe, leader of the opposition", "a visitor"};
    for (int i = 0; i < 3; ++i) {
        int x = pad + i * (360 + pad + 40), y = pad;
        lib.at(sheet, "card_frame", 1, x, y);
        lib.at(sheet, faces[i], 1, x + 120, y + 30);
        text(sheet, x + 180 - int(std::strlen(names[i])) * 4, y + 214, names[i], inkText);
        para(sheet, x + 36, y + 246,
             {"your majesty, the treasury", "is full of ideas and empty", "of money. a small tax on", "umbrellas would fix both.",
              "", "+ budget     - rating"},
             softText);
        lib.at(sheet, "price_tag", 1, x + 30, y + 396);
        text(sheet, x + 30 + 62, y + 396 + 19, "-25", inkText);
        lib.at(sheet, "decline_button", 1, x + 196, y + 388);
        lib.at(sheet, "accept_button", 1, x + 266, y + 388);
    }

    // The board, the morning report and the end message with stand-in text.
    int y = pad + 480 + pad;
    int x = pad;
    lib.at(sheet, "board_frame", 1, x, y);
    text(sheet, x + 72, y + 34, "notice: information board", inkText);
    para(sheet, x + 40, y + 74, {"the ministry reminds citizens", "that queues are a sign of", "a healthy economy."}, softText);
    x += 480 + pad;
    lib.at(sheet, "report_frame", 1, x, y);
    text(sheet, x + 76, y + 26, "morning report, day 12", inkText);
    para(sheet, x + 32, y + 96,
         {"population    1204   +12", "ecology         61    -2", "rating          48    +1", "budget         310   -25", "",
          "the west built another", "bicycle lane. the east built", "another wall."},
         softText, 18);
    x += 480 + pad;
    lib.at(sheet, "end_message", 1, x, y);
    text(sheet, x + 240 - 15 * 4, y + 86, "the reich has fallen", inkText);
    para(sheet, x + 56, y + 120, {"the archives will remember", "your reign, filed in triplicate."}, softText);

    // The top bar: indicators with values and the markers of the offer on screen.
    y += 360 + pad;
    x = pad;
    const char* ind[4] = {"population", "ecology", "rating", "budget"};
    const char* val[4] = {"1204", "61", "48", "310"};
    for (int i = 0; i < 4; ++i) {
        lib.at(sheet, std::string("indicator_") + ind[i], 1, x, y);
        text(sheet, x + 54, y + 18, val[i], 0xFFF0F0F0);
        lib.at(sheet, std::string("dot_") + ind[i], 1, x + 54 + 8 * int(std::strlen(val[i])) + 4, y + 16);
        x += 150;
    }
    lib.at(sheet, "pause_icon", 1, x, y + 8);
    x += 60;
    // Each marker alone at 1x, 2x and 4x, to check that the shapes differ.
    for (int sc : {1, 2, 4}) {
        for (int i = 0; i < 4; ++i) {
            lib.at(sheet, std::string("dot_") + ind[i], sc, x, y + (sc == 4 ? 0 : 24 - 8 * sc));
            x += 16 * sc + 8;
        }
        x += 16;
    }
    // The buttons at 2x.
    lib.at(sheet, "accept_button", 2, x, y - 10);
    lib.at(sheet, "decline_button", 2, x + 136, y - 10);

    int rc = IMG_SavePNG(sheet, out);
    SDL_FreeSurface(sheet);
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <sprite folder> <out.png> [--tiles|--units|--ui] [--scale N] [--only a,b,...]\n", argv[0]);
        return 2;
    }
    bool tiles = false, fitted = true, units = false, ui = false;
    std::vector<std::string> only;   // name prefixes to keep; empty = all
    for (int i = 3; i < argc; ++i) {
        if (std::strcmp(argv[i], "--tiles") == 0) {
            tiles = true;
        } else if (std::strcmp(argv[i], "--units") == 0) {
            units = true;
        } else if (std::strcmp(argv[i], "--ui") == 0) {
            ui = true;
        } else if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc) {
            kScale = std::max(1, std::min(8, std::atoi(argv[++i])));
            fitted = false;
        } else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) {
            std::string list = argv[++i];
            size_t a = 0;
            while (a <= list.size()) {
                size_t b = list.find(',', a);
                if (b == std::string::npos) b = list.size();
                if (b > a) only.push_back(list.substr(a, b - a));
                a = b + 1;
            }
        } else {
            std::fprintf(stderr, "unknown option: %s\n", argv[i]);
            return 2;
        }
    }
    if (tiles) kScale = 2;   // the tile layout is built for 2x
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(0) != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "SDL init failed: %s\n", SDL_GetError());
        return 2;
    }

    std::vector<fs::path> files;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(argv[1], ec))
        if (e.path().extension() == ".svg") {
            std::string stem = e.path().stem().string();
            bool keep = only.empty();
            for (auto& p : only) keep = keep || stem.rfind(p, 0) == 0;
            if (keep) files.push_back(e.path());
        }
    if (ec) {
        std::fprintf(stderr, "cannot read %s: %s\n", argv[1], ec.message().c_str());
        return 2;
    }
    std::sort(files.begin(), files.end());

    int bad = 0;
    std::vector<Sprite> sprites;
    for (auto& f : files) {
        // The contact sheet fits big sprites into a cell; the tiles need 2x exactly.
        SDL_Surface* s = (tiles || !fitted) ? loadSvg(f) : loadSvg(f, 248, 180);
        if (!s) {
            std::fprintf(stderr, "failed to load: %s (%s)\n", f.string().c_str(), IMG_GetError());
            ++bad;
            continue;
        }
        if (fullyTransparent(s)) {
            std::fprintf(stderr, "fully transparent: %s\n", f.string().c_str());
            ++bad;
        }
        sprites.push_back({f.stem().string(), s});
    }

    int rc;
    if (units || ui) {
        Library lib(files);
        rc = units ? unitsSheet(lib, argv[2]) : uiSheet(lib, argv[2]);
    } else if (tiles) {
        std::map<std::string, Sprite> byName;
        for (auto& s : sprites) byName[s.name] = s;
        rc = tilesSheet(byName, argv[2]);
    } else {
        rc = contactSheet(sprites, argv[2], fitted);
    }
    if (rc != 0) std::fprintf(stderr, "cannot save %s: %s\n", argv[2], IMG_GetError());
    std::printf("%zu sprites -> %s\n", sprites.size(), argv[2]);

    for (auto& s : sprites) SDL_FreeSurface(s.surf);
    IMG_Quit();
    SDL_Quit();
    return (rc != 0 || bad > 0) ? 1 : 0;
}
