// The seams at start-up: what the layers bind, what stands in for the services
// not built yet, and a start that stops naming a seam bound by neither.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Startup.h"
#include "tests/support/TestGame.h"

namespace {

std::vector<std::string> Strings(const std::vector<std::string_view>& v) { return {v.begin(), v.end()}; }

// The seams docs/ARCHITECTURE.md lists between its stand-in markers.
std::vector<std::string> DocumentedStandIns() {
    std::ifstream in(std::string(SG_SOURCE_DIR) + "/docs/ARCHITECTURE.md");
    std::stringstream s;
    s << in.rdbuf();
    const std::string text = s.str();
    const auto begin = text.find("<!-- stand-ins: begin -->");
    const auto end = text.find("<!-- stand-ins: end -->");
    EXPECT_NE(begin, std::string::npos);
    EXPECT_NE(end, std::string::npos);
    std::vector<std::string> out;
    if (begin == std::string::npos || end == std::string::npos) return out;
    const std::string list = text.substr(begin, end - begin);
    // Items are lines "- `Name`: ...".
    std::istringstream lines(list);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("- `", 0) != 0) continue;
        const size_t close = line.find('`', 3);
        if (close != std::string::npos && close > 3) out.push_back(line.substr(3, close - 3));
    }
    return out;
}

TEST(Startup, ASeamWithoutImplementationOrStandInStopsTheStartNamingIt) {
    testsupport::TestGame run;
    try {
        secondgear::RequireSeams(run.game());
        FAIL() << "started without seams";
    } catch (const secondgear::StartupError& e) {
        EXPECT_EQ(e.code(), 1);
        EXPECT_STREQ(e.what(), "the seam LanguageText is not bound");
    }
    // Stand-ins alone do not cover the services that are built.
    secondgear::BindStandIns(run.game());
    EXPECT_THROW(secondgear::RequireSeams(run.game()), secondgear::StartupError);
}

TEST(Startup, TheLayersAndTheDocumentedStandInsBindEverySeam) {
    testsupport::TestGame run;
    secondgear::BindLayerSeams(run.game());
    const std::vector<std::string> standIns = Strings(secondgear::BindStandIns(run.game()));
    EXPECT_NO_THROW(secondgear::RequireSeams(run.game()));
    EXPECT_EQ(standIns, DocumentedStandIns()) << "docs/ARCHITECTURE.md lists the stand-ins in use";
    EXPECT_EQ(secondgear::SeamNames().size(), 16u);
}

}  // namespace
