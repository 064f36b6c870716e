// sprite_sheet — renders the game's SVG sprites onto one PNG so the artist
// can check them side by side, through the same SVG rasteriser the game uses.
//
//   sprite_sheet <folder> <out.png>           contact sheet of every .svg
//   sprite_sheet <folder> <out.png> --tiles   3x3 tilings of each hex look,
//                                             a mixed coast and every object
//                                             standing on a hex
//
// Sprites are drawn at 2x their viewBox size. Files that fail to load or come
// out fully transparent are listed on stderr and make the exit code 1.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kScale = 2;          // render size relative to the viewBox
constexpr int kHexW = 60;          // hex top width in px at 1x
constexpr int kRowStep = 52;       // vertical distance between hex rows
constexpr int kHexH = 70;          // hex top viewBox height

struct Sprite {
    std::string name;              // file name without .svg
    SDL_Surface* surf = nullptr;   // ARGB8888, kScale x viewBox size
};

// Loads an SVG at kScale times its own size; fitting into maxW x maxH if given.
SDL_Surface* loadSvg(const fs::path& path, int maxW = 0, int maxH = 0) {
    SDL_Surface* natural = IMG_Load(path.string().c_str());
    if (!natural) return nullptr;
    int w = natural->w * kScale, h = natural->h * kScale;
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

int contactSheet(const std::vector<Sprite>& sprites, const char* out) {
    const int cellW = 264, cellH = 196, label = 18, cols = 7;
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
            name.rfind("flag_", 0) != 0 && name != "app_icon")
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

    // A small coast: the three states side by side, water around them.
    const char* coast[5] = {"wwwwwww", "wuurddw", "wuurrdd", "wuurddw", "wwwwwww"};
    int cy = pad + tileH + pad;
    drawGrid(sheet, all, 5, 7, pad, cy, [&](int r, int c) -> std::string {
        switch (coast[r][c]) {
            case 'u': return "utopia";
            case 'r': return "reich";
            case 'd': return "dystopia";
            default: return "water";
        }
    });

    // Objects: each centred on a hex centre, on the look its name hints at.
    int oy = cy + coastH + pad;
    for (size_t i = 0; i < objects.size(); ++i) {
        const std::string& n = objects[i]->name;
        std::string look = "reich";
        for (const char* l : {"utopia", "dystopia"})
            if (n.find(l) != std::string::npos) look = l;
        if (n.find("sea") != std::string::npos || n.find("airship") != std::string::npos) look = "water";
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

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <sprite folder> <out.png> [--tiles]\n", argv[0]);
        return 2;
    }
    const bool tiles = argc > 3 && std::strcmp(argv[3], "--tiles") == 0;
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(0) != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "SDL init failed: %s\n", SDL_GetError());
        return 2;
    }

    std::vector<fs::path> files;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(argv[1], ec))
        if (e.path().extension() == ".svg") files.push_back(e.path());
    if (ec) {
        std::fprintf(stderr, "cannot read %s: %s\n", argv[1], ec.message().c_str());
        return 2;
    }
    std::sort(files.begin(), files.end());

    int bad = 0;
    std::vector<Sprite> sprites;
    for (auto& f : files) {
        // The contact sheet fits big sprites into a cell; the tiles need 2x exactly.
        SDL_Surface* s = tiles ? loadSvg(f) : loadSvg(f, 248, 180);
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
    if (tiles) {
        std::map<std::string, Sprite> byName;
        for (auto& s : sprites) byName[s.name] = s;
        rc = tilesSheet(byName, argv[2]);
    } else {
        rc = contactSheet(sprites, argv[2]);
    }
    if (rc != 0) std::fprintf(stderr, "cannot save %s: %s\n", argv[2], IMG_GetError());
    std::printf("%zu sprites -> %s\n", sprites.size(), argv[2]);

    for (auto& s : sprites) SDL_FreeSurface(s.surf);
    IMG_Quit();
    SDL_Quit();
    return (rc != 0 || bad > 0) ? 1 : 0;
}
