/*
 * Checks the percent axis labels. GetYLabelType maps a division count to one of four label sets,
 * and CreateYLabel lays those texts down a plot of a given height with their right edges against
 * the plot's left edge. DrawScale picks the set from the plot height. Texts and tops are compared
 * as pairs through TextsAndTops.
 */
#include "graph/percent_labels.h"

#include "graph/graph_painting.h"
#include "unit/graph/graph_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace zemtrel {
namespace {

using TextAndTop = std::vector<std::pair<std::string, int>>;

// Reduces labels to text and top so the tables need not spell out widths, heights and alignment.
TextAndTop TextsAndTops(const std::vector<AxisLabel>& labels) {
    TextAndTop result;
    for (const AxisLabel& label : labels) {
        result.emplace_back(label.text, label.top);
    }
    return result;
}

TEST(GetYLabelType, ByDivisionCount) {
    // Pairs are (divisions, expected type), and each band is probed at both ends: 9 gives 1 and 10
    // gives 2.
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {1, 1},  {2, 1},  {5, 1},  {9, 1},   {10, 2},  {19, 2},
        {20, 3}, {49, 3}, {50, 4}, {100, 4}, {200, 4}, {500, 4},
    };
    for (const auto& [divisions, type] : cases) {
        EXPECT_EQ(GetYLabelType(divisions), type) << divisions;
    }
}

TEST(CreateYLabel, TextsAndTopsByTypeAndHeight) {
    struct Case {
        std::int32_t type;
        std::int32_t height;
        TextAndTop expected;
    } const cases[] = {
        {1, 100, {{"100", 0}, {"0", 91}}},
        {2, 150, {{"100", 0}, {"50", 70}, {"0", 141}}},
        {3, 300, {{"100", 0}, {"80", 55}, {"60", 115}, {"40", 175}, {"20", 235}, {"0", 291}}},
        {4,
         600,
         {{"100", 0},
          {"90", 55},
          {"80", 115},
          {"70", 175},
          {"60", 235},
          {"50", 295},
          {"40", 355},
          {"30", 415},
          {"20", 475},
          {"10", 535},
          {"0", 591}}},
        // Too low for a label: the bottom rule wins over the top rule.
        {1, 5, {{"100", -4}, {"0", -4}}},
        {1, 0, {{"100", -9}, {"0", -9}}},
    };
    // Every case uses a plot left edge of 18 and the six-pixel font, so only type and height vary.
    for (const Case& c : cases) {
        EXPECT_EQ(TextsAndTops(CreateYLabel(c.type, c.height, 18, test::SixPixelsPerCharacter)),
                  c.expected)
            << "type " << c.type << ", height " << c.height;
    }
    // Any other type is read as type 4.
    for (const std::int32_t type : {0, 5, -1}) {
        // Whole label vectors are compared, so an out-of-range type must match type 4 in every
        // field, not just text and top.
        EXPECT_EQ(CreateYLabel(type, 600, 18, test::SixPixelsPerCharacter),
                  CreateYLabel(4, 600, 18, test::SixPixelsPerCharacter));
    }
}

TEST(CreateYLabel, RightEdgeStaysAtThePlotsLeftEdge) {
    for (const int plotLeft : {18, 0}) { // percent labels shown, and hidden left of the window
        for (const AxisLabel& label : CreateYLabel(4, 600, plotLeft, test::SixPixelsPerCharacter)) {
            EXPECT_EQ(label.width, test::SixPixelsPerCharacter(label.text));
            // Right alignment pins each label's right edge. With plotLeft 0 the left goes
            // negative: "100" is 18 wide and starts at -18.
            EXPECT_EQ(label.left + label.width, plotLeft) << label.text;
            EXPECT_EQ(label.height, 11);
            EXPECT_TRUE(label.rightAligned);
        }
    }
}

TEST(CreateYLabel, ChosenFromThePlotHeightByTheGrid) {
    const std::pair<int, TextAndTop> cases[] = {
        {100, {{"100", 0}, {"0", 91}}},
        {300, {{"100", 0}, {"80", 55}, {"60", 115}, {"40", 175}, {"20", 235}, {"0", 291}}},
    };
    for (const auto& [height, expected] : cases) {
        GraphInputs inputs;
        inputs.plotLeft = 18;
        inputs.plotWidth = 1;
        inputs.plotHeight = height;
        inputs.textWidth = test::SixPixelsPerCharacter;
        Raster image(1, height);
        // Only the yLabels of DrawScale's result are checked, so a one-column raster of the plot's
        // height is enough.
        EXPECT_EQ(TextsAndTops(DrawScale(image, inputs).yLabels), expected) << height;
    }
}

} // namespace
} // namespace zemtrel
