// The factories that the kind list names, gathered from every subsystem.
#pragma once
