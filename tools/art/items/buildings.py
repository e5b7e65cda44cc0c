"""Everything that can be built, in miniature."""

ICONS = {
    # Crop bed
    613: """
        ...e.....e....
        ..edc...edc...
        jjjciiiiiciiih
        jffcfffffcfffh
        iggggggggggggh
        igfffefffffegh
        igggedcgggedch
        igfffcfffffcgh
        iggggggggggggh
        jjjiiiiiiiiiih
        hhhhhhhhhhhhgg
        gg..........gf
    """,
    # Wall
    614: """
        665..665..6654
        544..544..5443
        54455544555443
        33333333333332
        55442554425542
        44432444324432
        22222222222221
        54255442554423
        43244432444322
        22222222222221
        44432444324432
        33321333213321
    """,
    # Furnace
    615: """
        .....5443.....
        .....3222.....
        .....4433.....
        ...55544433...
        ..5544244332..
        .554424443332.
        .442200002232.
        544200r0002332
        44300rsr002222
        2230rstsr02332
        5430st6ts02322
        443qrsttsq2221
        33333222222211
    """,
    # Workbench
    616: """
        ..5543........
        ..4433iiih....
        ..3322........
        jjjjjjjjjjjjji
        jiiihiiiiihiih
        hhhhhhhhhhhhgg
        .gffffffffffg.
        .ih........hg.
        .ihhhhhhhhhhg.
        .ihgggggggghg.
        .ih........hg.
        .hg........gf.
    """,
    # Box
    617: """
        ..4iiiiiiii3..
        .j5jjjjjjii4h.
        ji4iiiiiiii3hg
        ih4hhhhhhhh3gg
        gg3gggttggg2ff
        ff2fft6tsff2ff
        ih4hhts0shh3hg
        ih4hhhssrhh3gg
        ig4gggggggg3gg
        ih4hhhhhhhh3gf
        gg3gggggggg2ff
    """,
    # Trough
    618: """
        ....t...t.....
        ..t.st.ts.t...
        .tsttstttstts.
        gtsstssstsstsg
        jjjjjjjjjjjiih
        .ihhhhhhhhhhg.
        .iggggggggggg.
        ..hhhhhhhhhg..
        ..gf......gf..
        .hg........hg.
    """,
    # Pasture
    619: """
        ....nnnmmm....
        ..nnmnmmmlml..
        .nnmnmmmlmlll.
        nnmm666655mllk
        nm66rqqqqq55lk
        66rrqqffqqqp54
        .rqqqqqqqqqpp.
        .rq66666665qp.
        .rq6q6qq6q5qp.
        .rq6qq66qq5qp.
        .qq6q6qq6q5pp.
        .445555555433.
    """,
    # House
    620: """
        ..........54..
        .srsrrsrrr32q.
        .rrqrrqrrqrqq.
        srrrrrjirrqqqp
        rqrqrj66iqqpqp
        qqqqj6tt5ipppp
        .ggg666655ggg.
        .j6666nm6665h.
        .jtt6nmml6tth.
        .jss6nmml6ssh.
        .j666nmtl665h.
        .4443nmml4332.
    """,
    # Shop
    621: """
        ..rr66rr66rq..
        .rr66rrr66rrq.
        rr666rr666rrqq
        qq555qq555qqpp
        .q.5..q.5...p.
        .h..........g.
        .h..........g.
        .h.rq.ed.ts.g.
        .hrqqddcttsrg.
        jjjjjjjjjjjjih
        .ihmmmtsmmlhg.
        .ihmmmsrmllgg.
        .hhhllllllhgf.
    """,
    # Ballista
    622: """
        ...tsrr.......
        ...5.qrrr.....
        ..5....ts..6..
        tsjjjjjjjj5666
        shhhhhhhhh4544
        ..5....ts..4..
        ...5.rrqq.....
        ...tsqqp......
        ..6655554433..
        ...65nmml43...
        ...55ntsl43...
        ...54mlll33...
        ..6655544433..
        .555444443332.
    """,
    # Flame spire
    623: """
        .....mnnm.....
        ....no6onm....
        ...no66onml...
        .t.noonnmml.s.
        .t.mnnnmmll.s.
        .ts.mmmlln.sh.
        ..ts.llll.sh..
        ...tttssssh...
        ....655443....
        ....65on43....
        ....65nm43....
        ...tttssssh...
        ..6655544433..
        .555444443332.
    """,
}
