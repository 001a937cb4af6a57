// korvex-cli tune: fits the Master's evaluation weights to the results of played games by
// logistic regression, and prints them in the form engine/master/MasterWeights.cpp keeps them.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <span>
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
constexpr double DefaultPrior = 2e-6;

using Weights = std::array<double, MasterFeatureCount>;
using Samples = std::span<const Sample>;

double Loss(Samples samples, const Weights& w, double prior, Weights* gradient) {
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
        loss += prior * away * away;
        if (gradient) (*gradient)[i] = (*gradient)[i] / n + 2 * prior * away;
    }
    return loss;
}

// Adam from the source's weights, with steps of about a unit of weight; the man stays at 100.
Weights Fit(Samples samples, int iterations, double prior) {
    Weights w{}, g{}, m{}, v{};
    for (int i = 0; i < MasterFeatureCount; ++i) w[i] = OrdinaryWeights()[i];
    const double rate = 0.5, b1 = 0.9, b2 = 0.999;
    for (int t = 1; t <= iterations; ++t) {
        Loss(samples, w, prior, &g);
        for (int i = 1; i < MasterFeatureCount; ++i) {
            m[i] = b1 * m[i] + (1 - b1) * g[i];
            v[i] = b2 * v[i] + (1 - b2) * g[i] * g[i];
            const double mh = m[i] / (1 - std::pow(b1, t)), vh = v[i] / (1 - std::pow(b2, t));
            w[i] -= rate * mh / (std::sqrt(vh) + 1e-12);
        }
    }
    return w;
}

// As engine/master/MasterWeights.cpp lays them out: one term a line, then the squares and the
// back-row patterns four a line.
void PrintWeights(const Weights& w) {
    for (int i = 0; i < FeatManSquare; ++i) std::printf("        %ld,\n", std::lround(w[i]));
    for (int i = FeatManSquare; i < MasterFeatureCount; i += 4)
        std::printf("        %ld, %ld, %ld, %ld,  //\n", std::lround(w[i]), std::lround(w[i + 1]),
                    std::lround(w[i + 2]), std::lround(w[i + 3]));
}

}  // namespace

// tune FILE [ITERATIONS [PRIOR]]: first fits the earlier four fifths of the file and reports the
// loss on the last fifth (later games, unseen), a check that the fit generalises; then fits the
// whole file and prints the weights.
int RunTune(const std::vector<std::string>& args) {
    if (args.empty() || args.size() > 3) return CliError("tune needs FILE [ITERATIONS [PRIOR]]");
    int iterations = 2000;
    if (args.size() >= 2) {
        char* end = nullptr;
        const long n = std::strtol(args[1].c_str(), &end, 10);
        if (args[1].empty() || *end || n < 1 || n > 1000000)
            return CliError("ITERATIONS must be a count");
        iterations = static_cast<int>(n);
    }
    double prior = DefaultPrior;
    if (args.size() == 3) {
        char* end = nullptr;
        prior = std::strtod(args[2].c_str(), &end);
        if (args[2].empty() || *end || !(prior >= 0 && prior < 1))
            return CliError("PRIOR must be a number from 0 to 1");
    }
    std::vector<Sample> samples;
    std::string error;
    if (!ReadSamples(args[0], samples, error)) return CliError(error);
    Weights source{};
    for (int i = 0; i < MasterFeatureCount; ++i) source[i] = OrdinaryWeights()[i];
    const Samples all(samples);
    const std::size_t split = samples.size() * 4 / 5;
    const Samples fitted = all.first(split), unseen = all.subspan(split);
    std::printf("%zu positions, loss %.6f at the source's weights\n", samples.size(),
                Loss(all, source, 0, nullptr));
    if (!unseen.empty()) {
        const Weights w = Fit(fitted, iterations, prior);
        std::printf("last fifth unseen: loss %.6f at the source's weights, %.6f fitted\n",
                    Loss(unseen, source, 0, nullptr), Loss(unseen, w, 0, nullptr));
    }
    const Weights w = Fit(all, iterations, prior);
    std::printf("loss %.6f after %d steps\n", Loss(all, w, 0, nullptr), iterations);
    PrintWeights(w);
    return 0;
}
