// Filling the bag and banking it: the bulk path of the kits and "Deposit all".
#include <benchmark/benchmark.h>

#include <string>

#include "content/possessions.h"

static void BM_FillAndDepositAll(benchmark::State& state) {
    miscs.assign(28, Misc{});
    for (int i = 0; i < 28; i++) miscs[i].name = "Item " + std::to_string(i);
    quietLoot = true;
    for (auto _ : state) {
        for (int i = 0; i < 27; i++) giveItem({ITEM_MISC, i, 0}, miscs[i].name);
        giveCoins(100);
        depositAll();
        bank.clear();
    }
    quietLoot = false;
}
BENCHMARK(BM_FillAndDepositAll);
