/*
 * The embeddable Vantamere core: plain C functions over one open game per thread.
 *
 * Threads. Everything the core remembers between calls belongs to the calling thread: the
 * open game, the world being run forward, the kept worlds, the three answer buffers (TEXT,
 * BYTES, ERROR), the paused flag and the worker-thread count. A host that calls from one
 * thread drives one core; several threads drive independent cores at once. A thread's
 * core is dropped when the thread ends. The core must not be called again from inside a
 * call on the same thread; doing so stops the process.
 *
 * Buffers passed in. Every function that takes a buffer (a pointer and a byte length)
 * takes it over: the host fills a buffer from core_alloc, passes it, and never touches it
 * again. The function frees it before it returns, whatever the outcome, unless its length
 * is 0 (a 0-byte buffer from core_alloc is a placeholder that is never freed).
 *
 * Answers. A function that answers with text returns the byte length of the compact JSON
 * answer now in TEXT (core_save: of the save file now in BYTES), or -1 when it failed, the
 * English message (UTF-8) then being in ERROR. TEXT keeps its content until the next text
 * answer, BYTES until the next save or finished world, ERROR until the next failure: a
 * success never clears ERROR and a failure never clears TEXT or BYTES, so read a buffer
 * only in answer to the call that just filled it. Read the buffers with the
 * pointer-and-length accessors at the end of this header.
 *
 * JSON read from the host (options, requests) is one UTF-8 JSON value, optionally followed
 * by spaces, tabs, line feeds and carriage returns only, nested at most 128 arrays or
 * objects deep. A text that is not is refused with "the request is not JSON: " followed by
 * the fault and its place ("... at line L column C", 1-based). A refused request changes
 * nothing but ERROR.
 */
#ifndef VANTAMERE_H
#define VANTAMERE_H

#include <stddef.h>
#include <stdint.h>

#if defined(__GNUC__)
#define VANTAMERE_API __attribute__((visibility("default")))
#else
#define VANTAMERE_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- buffers and threads ------------------------------------------------------------ */

/* A fresh buffer of `size` bytes for passing into the core. Size 0 gives a non-null
 * placeholder that the core never reads, writes or frees. A size above the largest signed
 * machine word, or a failed allocation, stops the process. */
VANTAMERE_API uint8_t* core_alloc(size_t size);

/* Sets the worker-thread count of this thread's core to max(n, 1) and returns it. It goes
 * into the open game and the world being run, if any, and into every game opened later on
 * this thread. The count only decides how the game's parallel steps are cut: results never
 * depend on it. */
VANTAMERE_API uint32_t core_threads(uint32_t n);

/* ---- opening, saving and driving the game -------------------------------------------- */

/* Opens a new game on the era bundle (the era's one-object JSON bundle) with this seed.
 * Returns 0 when the game is open, 1 when it failed (message in ERROR; the game open
 * before, if any, stays open). `options` is JSON; when it is not an object every option
 * takes its default. Its keys:
 *   "seat"        a market name; default the era's default seat
 *   "historyMode" "historical" (default), "bending" or "freePlay"
 *   "oneSave"     true: the game is saved in one-save mode (any other value: off)
 *   "opening"     "shopkeeper", "distantTrader" (default) or "agent"
 *   "mission"     a scenario name: opens that scenario (its own seat and opening apply)
 *   "date"        a starting date of the era: opens there, from the kept worlds
 *   "freePlay"    true: the seat is played in free play
 * A null "historyMode" or "opening" counts as absent. Messages include "the options name no
 * seat, and the era names none for a new game", "invalid history mode: ...", "invalid
 * merchant opening: ...", and the era's and the game's own. */
VANTAMERE_API int32_t core_new(uint8_t* bundle, size_t bundle_len, uint32_t seed,
                               uint8_t* options, size_t options_len);

/* Loads a save file on the era bundle and makes it the open game. Text answer:
 * {"version": the file's format number, "current": 65}. A failure leaves the open game. */
VANTAMERE_API int32_t core_load(uint8_t* bundle, size_t bundle_len, uint8_t* save,
                                size_t save_len);

/* Writes the open game's save file into BYTES and returns its length, or -1. The game is
 * not changed. */
VANTAMERE_API int32_t core_save(void);

/* Text answer: the name of the release that wrote save format `format` as a JSON string
 * (for instance "0.1.4–0.1.9", with an en dash), or null for a format with no release name,
 * the current one (65) included. Needs no game; never fails. */
VANTAMERE_API int32_t core_save_release(uint32_t format);

/* Gives one order. The request is {"house": house id text (default "player"), "order":
 * the order object}; a request that is not an object gives a null order for the player.
 * Text answer: the order's result ({"order", "ok", "reason", "detail", ...}); a refused
 * order is an answer, not a failure. */
VANTAMERE_API int32_t core_act(uint8_t* request, size_t request_len);

/* Answers one named request: {"m": the request's name (default ""), "a": its arguments
 * (default null)}. Text answer: the request's answer. */
VANTAMERE_API int32_t core_call(uint8_t* request, size_t request_len);

/* Runs the open game by n ticks (double-hours) / n days, stopping early when the player
 * must answer. Returns the ticks / days run, or -1 (the paused flag then stays as it was). */
VANTAMERE_API int32_t core_tick(uint32_t n);
VANTAMERE_API int32_t core_run(uint32_t n);

/* 1 when the last successful core_tick or core_run on this thread stopped because the
 * player must answer, else 0. Opening or loading a game does not change it. */
VANTAMERE_API int32_t core_paused(void);

/* The open game's clock, day × 12 + double-hour; 4294967295 when no game is open or the
 * value does not fit below it. ERROR is not touched. */
VANTAMERE_API uint32_t core_clock(void);

/* Text answer: the game's journal entries added since the previous call, as a JSON array;
 * the journal is emptied. */
VANTAMERE_API int32_t core_take_log(void);

/* Turns passing the player's events on (on != 0) or off; nothing when no game is open. */
VANTAMERE_API void core_pass_events(int32_t on);

/* ---- kept worlds: games at a later starting date ------------------------------------ */
/* The world options of these functions are JSON: {"date": a starting date, "mission": a
 * scenario whose opening date is used when there is no "date", "seed": a whole number
 * (default 1), "historyMode": as for core_new}. They are read before the era bundle. */

/* Text answer: the key of the kept world those options need, {"version", "day", "years",
 * "name" (the file name to keep it under), "held" (whether this thread holds it already),
 * "keep"}, or null when the date is the era's first day and no kept world is needed. */
VANTAMERE_API int32_t core_world_key(uint8_t* bundle, size_t bundle_len, uint8_t* options,
                                     size_t options_len);

/* Begins running that world forward from the era's first day (dropping any world being run
 * before, even when this fails). Text answer: {"day", "target"}. */
VANTAMERE_API int32_t core_world_begin(uint8_t* bundle, size_t bundle_len, uint8_t* options,
                                       size_t options_len);

/* Runs the world being run by at most n steps. Text answer: {"day", "target", "done",
 * "bytes"}; once done, the kept-world file (to store under the key's "name") is in BYTES,
 * "bytes" long, and the world is kept on this thread. */
VANTAMERE_API int32_t core_world_run(uint32_t n);

/* Text answer: the seats open to a new house at that date, or null when the date is the
 * era's first day or its world is not kept on this thread. */
VANTAMERE_API int32_t core_world_seats(uint8_t* bundle, size_t bundle_len, uint8_t* options,
                                       size_t options_len);

/* Abandons the world being run, if any. */
VANTAMERE_API void core_world_stop(void);

/* Keeps a kept-world file made earlier (checked against this era's data). Text answer:
 * {"seed", "day", "mode"}. */
VANTAMERE_API int32_t core_keep(uint8_t* bundle, size_t bundle_len, uint8_t* file,
                                size_t file_len);

/* ---- the snapshot ------------------------------------------------------------------ */

/* Text answer: the snapshot of the open game, the JSON object the host draws from. It
 * refills the numeric arrays read with core_nums_len and core_nums_ptr. */
VANTAMERE_API int32_t core_snapshot(void);

/* The numeric arrays of the last snapshot, by index: 0 the markets' days, 1 prices,
 * 2 stocks, 3 demand, 4 inflow, 5 usual demand, 6 (and every larger index) the route
 * edges' flows. core_nums_len gives the number of elements (0 when no game is open),
 * core_nums_ptr the address of the first (NULL when no game is open); each element is one
 * little-endian 64-bit float. Both stay valid until the next call that changes the open
 * game on this thread (a tick, run, order, request, snapshot, new game or load). */
VANTAMERE_API size_t core_nums_len(uint32_t index);
VANTAMERE_API const double* core_nums_ptr(uint32_t index);

/* ---- reading the answer buffers ---------------------------------------------------- */

/* The address and the byte length of what TEXT, BYTES and ERROR hold now. An address stays
 * valid until the next call that writes that buffer. A host in another address space (a
 * WebAssembly host, for one) copies the bytes out at once. */
VANTAMERE_API const uint8_t* core_text_ptr(void);
VANTAMERE_API size_t core_text_len(void);
VANTAMERE_API const uint8_t* core_bytes_ptr(void);
VANTAMERE_API size_t core_bytes_len(void);
VANTAMERE_API const uint8_t* core_error_ptr(void);
VANTAMERE_API size_t core_error_len(void);

#ifdef __cplusplus
}
#endif

#endif /* VANTAMERE_H */
