#pragma once
// Writes point lists as SVG polylines, so that a failing geometry test can be
// looked at: call it from the failure branch and print the returned path.
// Design coordinates are y-up; the picture is flipped to SVG's y-down. Each
// list's first point gets a small circle to show where it starts.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <string>

#include "geometry/SFloatVectArray.h"

namespace test_support {

struct SvgPolyline {
    const CSFloatVectArray* points = nullptr;
    std::string colour = "black";
};

// Writes QUILLET_TEST_OUTPUT_DIR/svg/<name>.svg and returns its path (empty
// when it could not be written).
inline std::string DumpSvg(const std::string& name, std::initializer_list<SvgPolyline> lines) {
    double left = std::numeric_limits<double>::max();
    double bottom = left;
    double right = std::numeric_limits<double>::lowest();
    double top = right;
    for (const SvgPolyline& line : lines) {
        for (int i = 0; line.points != nullptr && i < line.points->GetSize(); ++i) {
            const CSFloatVect p = line.points->GetAt(i);
            left = std::min(left, double(p.x));
            right = std::max(right, double(p.x));
            bottom = std::min(bottom, double(p.y));
            top = std::max(top, double(p.y));
        }
    }
    if (left > right) {
        left = bottom = 0.0;
        right = top = 1.0;
    }
    const double margin = 0.05 * std::max({right - left, top - bottom, 1.0});
    const double width = right - left + 2 * margin;
    const double height = top - bottom + 2 * margin;
    const double stroke = std::max(width, height) / 800.0;

    const std::filesystem::path folder = std::filesystem::path(QUILLET_TEST_OUTPUT_DIR) / "svg";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path file = folder / (name + ".svg");
    std::ofstream out(file);
    if (!out) {
        return {};
    }
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" << left - margin << ' '
        << -top - margin << ' ' << width << ' ' << height << "\" width=\"800\" height=\""
        << int(800 * height / width) << "\">\n<g transform=\"scale(1,-1)\" fill=\"none\" "
        << "stroke-width=\"" << stroke << "\">\n";
    for (const SvgPolyline& line : lines) {
        if (line.points == nullptr || line.points->GetSize() == 0) {
            continue;
        }
        out << "<polyline stroke=\"" << line.colour << "\" points=\"";
        for (int i = 0; i < line.points->GetSize(); ++i) {
            const CSFloatVect p = line.points->GetAt(i);
            out << p.x << ',' << p.y << ' ';
        }
        const CSFloatVect first = line.points->GetAt(0);
        out << "\"/>\n<circle stroke=\"" << line.colour << "\" cx=\"" << first.x << "\" cy=\""
            << first.y << "\" r=\"" << 3 * stroke << "\"/>\n";
    }
    out << "</g>\n</svg>\n";
    return out ? file.string() : std::string();
}

}  // namespace test_support
