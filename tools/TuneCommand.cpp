// korvex-cli tune: fits the Master's evaluation weights to the results of played games by
// logistic regression, and prints them in the form engine/master/MasterWeights.cpp keeps them.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "CliCommands.h"
#include "engine/master/MasterEval.h"
#include "rules/Notation.h"

namespace {

struct Sample {
    MasterFeatures features;
    double result;  // for the side to move: 1 won, 0.5 drawn, 0 lost
};

// Lines "POSITION RESULT", RESULT the game's end for white (1, 0.5 or 0).
bool ReadSamples(const std::string& file, std::vector<Sample>& out, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file;
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string text;
        double white = 0;
        if (!(words >> text >> white)) continue;
        auto pos = ParsePosition(text, error);
        if (!pos) return false;
        Sample s;
        MasterFeaturesOf(PieceSetsOf(pos->board), pos->toMove, s.features);
        s.result = pos->toMove == Side::User ? white : 1 - white;
        out.push_back(s);
    }
    if (out.empty()) error = file + " holds no position";
    return !out.empty();
}

// The score's scale for the logistic curve: a man ahead is worth this much of a win's odds.
constexpr double Scale = 150.0;
// Self-play positions are few and alike, and some terms rarely occur (kings early on): each
// weight is held towards the source's value, so that only what the games show moves it.
constexpr double Prior = 2e-6;

double Loss(const std::vector<Sample>& samples, const std::array<double, MasterFeatureCount>& w,
            std::array<double, MasterFeatureCount>* gradient) {
    double loss = 0;
    if (gradient) gradient->fill(0);
    const double n = static_cast<double>(samples.size());
    for (const Sample& s : samples) {
        double score = 0;
        for (int i = 0; i < MasterFeatureCount; ++i) score += w[i] * s.features[i];
        score /= MasterFeatureScale;
        const double p = 1 / (1 + std::exp(-score / Scale));
        loss += (p - s.result) * (p - s.result);
        if (!gradient) continue;
        const double d = 2 * (p - s.result) * p * (1 - p) / Scale / MasterFeatureScale;
        for (int i = 0; i < MasterFeatureCount; ++i) (*gradient)[i] += d * s.features[i];
    }
    loss /= n;
    for (int i = 0; i < MasterFeatureCount; ++i) {
        const double away = w[i] - OrdinaryWeights()[i];
        loss += Prior * away * away;
        if (gradient) (*gradient)[i] = (*gradient)[i] / n + 2 * Prior * away;
    }
    return loss;
}

}  // namespace

// tune FILE [ITERATIONS]: starts from the weights in the source; the man stays at 100.
int RunTune(const std::vector<std::string>& args) {
    if (args.empty() || args.size() > 2) return CliError("tune needs FILE [ITERATIONS]");
    int iterations = 2000;
    if (args.size() == 2) {
        char* end = nullptr;
        const long n = std::strtol(args[1].c_str(), &end, 10);
        if (args[1].empty() || *end || n < 1 || n > 1000000)
            return CliError("ITERATIONS must be a count");
        iterations = static_cast<int>(n);
    }
    std::vector<Sample> samples;
    std::string error;
    if (!ReadSamples(args[0], samples, error)) return CliError(error);
    std::array<double, MasterFeatureCount> w{}, g{}, m{}, v{};
    for (int i = 0; i < MasterFeatureCount; ++i) w[i] = OrdinaryWeights()[i];
    std::printf("%zu positions, loss %.6f at the source's weights\n", samples.size(),
                Loss(samples, w, nullptr));
    // Adam, with steps of about a unit of weight.
    const double rate = 0.5, b1 = 0.9, b2 = 0.999;
    for (int t = 1; t <= iterations; ++t) {
        Loss(samples, w, &g);
        for (int i = 1; i < MasterFeatureCount; ++i) {
            m[i] = b1 * m[i] + (1 - b1) * g[i];
            v[i] = b2 * v[i] + (1 - b2) * g[i] * g[i];
            const double mh = m[i] / (1 - std::pow(b1, t)), vh = v[i] / (1 - std::pow(b2, t));
            w[i] -= rate * mh / (std::sqrt(vh) + 1e-12);
        }
    }
    std::printf("loss %.6f after %d steps\n", Loss(samples, w, nullptr), iterations);
    for (int i = 0; i < MasterFeatureCount; ++i) std::printf("        %ld,\n", std::lround(w[i]));
    return 0;
}
