// The jobs. Each adds its rows to the report, and throws when a program does anything wrong.
#pragma once

#include "bench/report.h"
#include "bench/size.h"

namespace bench {

void try_crowd(const Size& size, Report& report);
void try_killed_doors(const Size& size, Report& report);
void try_killed_packs(const Size& size, Report& report);

void measure_search(const Size& size, Report& report);
void measure_pack(const Size& size, Report& report);
void measure_echo(const Size& size, Report& report);
void measure_idle(const Size& size, Report& report);

}  // namespace bench
