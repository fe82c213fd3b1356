// The factories that the kind list names, gathered from every subsystem.
#pragma once

#include "book/book_kinds.h"
#include "combat/combat_kinds.h"
#include "common/strip.h"
#include "frogs/frog_kinds.h"
#include "mining/mining_kinds.h"
#include "services/services_kinds.h"
#include "shell/shell_kinds.h"
#include "state/state_kinds.h"
#include "store/store_kinds.h"
