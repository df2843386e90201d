#include <cmath>

#include "harness/family.h"

namespace harness {
namespace {

const Describe realExp({
    .name = "Exp",
    .types = "32f 64f",
    .folder = "explog",
    .reference = via(mpfr_exp),
    .quick = {std::exp},
    .everyday = {{-20, 20}},
    .thresholds32 = {87.3365479, 88.7228394, 103.278938, 103.972076},
    .nameTexts = {{"32f_A21", "qsExp"}},
    .warnings = {StatusOverflow, StatusUnderflow},
    .cases =
        {
            {"*", {0.0}, {1}, 0, everyMode},
            {"*", {-0.0}, {1}, 0, everyMode},
            {"*", {Inf}, {Inf}},
            {"*", {-Inf}, {0.0}, 0, everyMode},
            {"*", {SignallingNaN}, {QuietedNaN}},
            {"32f", {88.7228317}, {Close}},
            {"32f", {88.7228394}, {Inf}, StatusOverflow},
            {"32f", {100}, {0x1.fffffep127}, StatusOverflow, only<RoundingTowardZero>},
            {"32f", {-87.3365402}, {Close}},
            {"32f", {-87.3365479}, {Close}, StatusUnderflow},
            {"32f_A21 32f_A24", {-103.278931}, {0x1p-149}, StatusUnderflow},
            {"32f_A21 32f_A24", {-103.278938}, {0.0}, StatusUnderflow},
            {"32f_A11", {-103.972076}, {0x1p-149}, StatusUnderflow},
            {"32f", {-103.972084}, {0.0}, StatusUnderflow},
        },
});

}  // namespace
}  // namespace harness
