#!/bin/sh
# The graph capabilities at the top of their range side by side, in
# milliseconds per request: VELMOR's whole compute request (JSON in, the graph
# read, body, check, JSON out) as graph_theory_bench times it, and NetworkX
# (python3-networkx) on the same graph in the same run, the graph built from
# the list of edges included. K400 is every pair of 400 vertices (79,800 edges),
# the tournament every pair i -> j with i < j, G(400, 0.1) the random graph of
# the benchmark. The walk count has no NetworkX routine: its peer is the same
# vector of counts in plain Python. The goal is at most 2x the peer, or 50 ms.
#   scripts/bench-graph-peers.sh [build directory]
set -eu
build=${1:-build}
exec python3 - "$build" <<'PY'
import json, subprocess, sys, time

try:
    import networkx as nx
except ImportError:
    sys.exit("NetworkX is not installed: apt-get install python3-networkx")

build = sys.argv[1]
K400 = [(i, j) for i in range(1, 401) for j in range(i + 1, 401)]

def gnp400():
    # The benchmark's G(400, 0.1): the same xorshift sequence, the same pairs.
    x, mask, edges = 88172645463325252, (1 << 64) - 1, []
    for i in range(1, 401):
        for j in range(i + 1, 401):
            x ^= (x << 13) & mask; x ^= x >> 7; x ^= (x << 17) & mask
            if x % 100 < 10:
                edges.append((i, j))
    return edges
GNP = gnp400()

def undirected(f, edges=K400):
    return lambda: f(nx.Graph(edges))

def directed(f):
    return lambda: f(nx.DiGraph(K400))

def walks(k=200):
    # The counts of walks from vertex 1 after k steps, as a dict of Python ints.
    def run():
        adj = {}
        for u, v in K400:
            adj.setdefault(u, []).append(v)
            adj.setdefault(v, []).append(u)
        counts = {1: 1}
        for _ in range(k):
            nxt = {}
            for v, c in counts.items():
                for w in adj[v]:
                    nxt[w] = nxt.get(w, 0) + c
            counts = nxt
        return counts.get(400, 0)
    return run

def eccentricities(g):
    e = nx.eccentricity(g)
    return nx.diameter(g, e=e), nx.radius(g, e=e), nx.center(g, e=e), nx.periphery(g, e=e)

# label, benchmark name, the peer's work
CASES = [
    ("graph_degrees K400", "dense/graph_degrees_complete400", undirected(lambda g: sorted((d for _, d in g.degree()), reverse=True))),
    ("bfs_order K400", "dense/bfs_order_complete400", undirected(lambda g: nx.single_source_shortest_path_length(g, 1))),
    ("dfs_order K400", "dense/dfs_order_complete400", undirected(lambda g: list(nx.dfs_preorder_nodes(g, 1)))),
    ("dfs_order G(400, 0.1)", "gnp/dfs_order_gnp400", undirected(lambda g: list(nx.dfs_preorder_nodes(g, 1)), GNP)),
    ("connected_components K400", "dense/connected_components_complete400",
     undirected(lambda g: [sorted(c) for c in nx.connected_components(g)])),
    ("cycle_rank K400", "dense/cycle_rank_complete400",
     undirected(lambda g: g.number_of_edges() - g.number_of_nodes() + nx.number_connected_components(g))),
    ("bridges K400", "dense/bridges_complete400", undirected(lambda g: list(nx.bridges(g)))),
    ("articulation_points K400", "dense/articulation_points_complete400", undirected(lambda g: list(nx.articulation_points(g)))),
    ("eulerian K400", "dense/eulerian_complete400", undirected(lambda g: (nx.is_eulerian(g), nx.has_eulerian_path(g)))),
    ("bipartite K400", "dense/bipartite_complete400", undirected(nx.is_bipartite)),
    ("graph_triangles K400", "dense/graph_triangles_complete400", undirected(lambda g: sum(nx.triangles(g).values()) // 3)),
    ("is_tree K400", "dense/is_tree_complete400", undirected(nx.is_tree)),
    ("graph_diameter K400", "dense/graph_diameter_complete400", undirected(eccentricities)),
    ("girth K400", "dense/girth_complete400", undirected(nx.girth)),
    ("topological_sort tournament 400", "dense/topological_sort_complete400",
     directed(lambda g: list(nx.lexicographical_topological_sort(g)))),
    ("directed_cycle tournament 400", "dense/directed_cycle_complete400", directed(nx.is_directed_acyclic_graph)),
    ("strongly_connected tournament 400", "dense/strongly_connected_complete400",
     directed(lambda g: [sorted(c) for c in nx.strongly_connected_components(g)])),
    ("walks_count K400, k = 200 (Python)", "dense/walks_count_complete400", walks()),
]

def velmor_ms():
    out = subprocess.run([f"{build}/bin/graph_theory_bench", "--benchmark_format=json",
                          "--benchmark_filter=^(dense|gnp)/"], capture_output=True, text=True).stdout
    times = {}
    for b in json.loads(out)["benchmarks"]:
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0}[b["time_unit"]]
        times[b["run_name"].split("/iterations")[0]] = b["real_time"] * scale
    return times

def peer_ms(work, repeat=3):
    best = float("inf")
    for _ in range(repeat):
        start = time.perf_counter()
        work()
        best = min(best, time.perf_counter() - start)
    return best * 1e3

velmor = velmor_ms()
print(f"{'request':38s} {'VELMOR ms':>10s} {'peer ms':>10s} {'ratio':>7s}  goal")
for label, name, work in CASES:
    v = velmor.get(name, float("nan"))
    p = peer_ms(work)
    goal = "met" if v <= max(2 * p, 50.0) else "MISSED"
    print(f"{label:38s} {v:10.1f} {p:10.1f} {v / p:7.2f}  {goal}")
PY
