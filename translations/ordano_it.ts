<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CadenceTable</name>
    <message>
        <source>Perfect (V-I)</source>
        <translation>Perfetta (V-I)</translation>
    </message>
    <message>
        <source>Plagal (IV-I)</source>
        <translation>Plagale (IV-I)</translation>
    </message>
    <message>
        <source>Half (ending on V)</source>
        <translation>Sospesa (finisce su V)</translation>
    </message>
    <message>
        <source>Deceptive (V-vi)</source>
        <translation>D&apos;inganno (V-vi)</translation>
    </message>
    <message>
        <source>I-IV-V-I</source>
        <translation>I-IV-V-I</translation>
    </message>
    <message>
        <source>I-vi-IV-V</source>
        <translation>I-vi-IV-V</translation>
    </message>
    <message>
        <source>ii-V-I</source>
        <translation>ii-V-I</translation>
    </message>
    <message>
        <source>I-V-vi-IV</source>
        <translation>I-V-vi-IV</translation>
    </message>
</context>
<context>
    <name>ChordTable</name>
    <message>
        <source>maj</source>
        <translation>magg.</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>maj7</source>
        <translation>maj7</translation>
    </message>
    <message>
        <source>min7</source>
        <translation>m7</translation>
    </message>
    <message>
        <source>sus4</source>
        <translation>sus4</translation>
    </message>
    <message>
        <source>7sus4</source>
        <translation>7sus4</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>min6</source>
        <translation>m6</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>min9</source>
        <translation>m9</translation>
    </message>
    <message>
        <source>dim</source>
        <translation>dim</translation>
    </message>
    <message>
        <source>aug</source>
        <translation>aum</translation>
    </message>
    <message>
        <source>maj9</source>
        <translation>maj9</translation>
    </message>
    <message>
        <source>7-5</source>
        <translation>7-5</translation>
    </message>
    <message>
        <source>7+5</source>
        <translation>7+5</translation>
    </message>
    <message>
        <source>7+9</source>
        <translation>7+9</translation>
    </message>
    <message>
        <source>7-9</source>
        <translation>7-9</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>13</source>
        <translation>13</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Melody</source>
        <translation>Melodia</translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation>Intervalli</translation>
    </message>
    <message>
        <source>Chords</source>
        <translation>Accordi</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Inversions</source>
        <translation>Rivolti</translation>
    </message>
    <message>
        <source>Cadences</source>
        <translation>Cadenze</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>Sing it back</source>
        <translation>Canta</translation>
    </message>
</context>
<context>
    <name>ExitQuestion</name>
    <message>
        <source>Exit from Ordano %1?</source>
        <translation>Uscire da Ordano %1?</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Test: press New to hear a melody, then play it back on the keys.</source>
        <translation>Test: premi «Nuovo» per ascoltare una melodia, poi risuonala sui tasti.</translation>
    </message>
    <message>
        <source>Play the keys freely, or press New to hear a melody and Reveal to see its notes.</source>
        <translation>Suona liberamente sui tasti, oppure premi «Nuovo» per una melodia e «Mostra» per vederne le note.</translation>
    </message>
    <message>
        <source>Which notes were they? Try them on the keys; Repeat plays the melody again, Reveal shows it.</source>
        <translation>Quali note erano? Provale sui tasti; «Ripeti» risuona la melodia, «Mostra» la mostra.</translation>
    </message>
    <message>
        <source>Play the note you heard on its key. Repeat plays it again.</source>
        <translation>Suona la nota ascoltata sul suo tasto. «Ripeti» la risuona.</translation>
    </message>
    <message>
        <source>Play the %1 notes you heard on the keys, in order. Repeat plays the melody again.</source>
        <translation>Suona in ordine sui tasti le %1 note ascoltate. «Ripeti» risuona la melodia.</translation>
    </message>
    <message>
        <source>Right! Repeat plays it again with its keys lit up. New plays the next melody.</source>
        <translation>Giusto! «Ripeti» la risuona illuminando i suoi tasti. «Nuovo» suona la melodia seguente.</translation>
    </message>
    <message>
        <source>It was %1, you played %2. Repeat plays it with its keys lit up; the keys now play your notes.</source>
        <translation>Era %1, hai suonato %2. «Ripeti» la risuona illuminando i suoi tasti; ora i tasti suonano le tue note.</translation>
    </message>
    <message>
        <source>Press the play button beside an interval to hear it, or New for a random one and Reveal to name it.</source>
        <translation>Premi il pulsante di ascolto accanto a un intervallo per sentirlo, oppure «Nuovo» per uno a caso e «Mostra» per il suo nome.</translation>
    </message>
    <message>
        <source>Test: press New to hear an interval, then answer with the play button beside its name.</source>
        <translation>Test: premi «Nuovo» per ascoltare un intervallo, poi rispondi con il pulsante di ascolto accanto al suo nome.</translation>
    </message>
    <message>
        <source>Which interval was it? Compare with the play buttons; Repeat plays it again, Reveal names it.</source>
        <translation>Quale intervallo era? Confronta con i pulsanti di ascolto; «Ripeti» lo risuona, «Mostra» lo nomina.</translation>
    </message>
    <message>
        <source>Which interval was it? Answer with the play button beside its name. Repeat plays it again.</source>
        <translation>Quale intervallo era? Rispondi con il pulsante di ascolto accanto al suo nome. «Ripeti» lo risuona.</translation>
    </message>
    <message>
        <source>Right, it was %1. The play buttons now play each interval on this root to compare. New asks the next.</source>
        <translation>Giusto, era «%1». Ora i pulsanti di ascolto suonano ogni intervallo su questa fondamentale per confrontare. «Nuovo» chiede il seguente.</translation>
    </message>
    <message>
        <source>It was %1, not %2. Play both with their play buttons to hear the difference. New asks the next.</source>
        <translation>Era «%1», non «%2». Suona entrambi con i loro pulsanti di ascolto per sentire la differenza. «Nuovo» chiede il seguente.</translation>
    </message>
    <message>
        <source>Press the play button beside a chord to hear it, or New for a random one and Reveal to name it.</source>
        <translation>Premi il pulsante di ascolto accanto a un accordo per sentirlo, oppure «Nuovo» per uno a caso e «Mostra» per il suo nome.</translation>
    </message>
    <message>
        <source>Test: press New to hear a chord, then answer with the play button beside its name.</source>
        <translation>Test: premi «Nuovo» per ascoltare un accordo, poi rispondi con il pulsante di ascolto accanto al suo nome.</translation>
    </message>
    <message>
        <source>Which chord was it? Compare with the play buttons; Repeat plays it again, Reveal names it.</source>
        <translation>Quale accordo era? Confronta con i pulsanti di ascolto; «Ripeti» lo risuona, «Mostra» lo nomina.</translation>
    </message>
    <message>
        <source>Which chord was it? Answer with the play button beside its name. Repeat plays it again.</source>
        <translation>Quale accordo era? Rispondi con il pulsante di ascolto accanto al suo nome. «Ripeti» lo risuona.</translation>
    </message>
    <message>
        <source>Right, it was %1. The play buttons now play each chord on this root to compare. New asks the next.</source>
        <translation>Giusto, era «%1». Ora i pulsanti di ascolto suonano ogni accordo su questa fondamentale per confrontare. «Nuovo» chiede il seguente.</translation>
    </message>
    <message>
        <source>Press the play button beside a scale to hear it, or New for a random one and Reveal to name it.</source>
        <translation>Premi il pulsante di ascolto accanto a una scala per sentirla, oppure «Nuovo» per una a caso e «Mostra» per il suo nome.</translation>
    </message>
    <message>
        <source>Test: press New to hear a scale, then answer with the play button beside its name.</source>
        <translation>Test: premi «Nuovo» per ascoltare una scala, poi rispondi con il pulsante di ascolto accanto al suo nome.</translation>
    </message>
    <message>
        <source>Which scale was it? Compare with the play buttons; Repeat plays it again, Reveal names it.</source>
        <translation>Quale scala era? Confronta con i pulsanti di ascolto; «Ripeti» la risuona, «Mostra» la nomina.</translation>
    </message>
    <message>
        <source>Which scale was it? Answer with the play button beside its name. Repeat plays it again.</source>
        <translation>Quale scala era? Rispondi con il pulsante di ascolto accanto al suo nome. «Ripeti» la risuona.</translation>
    </message>
    <message>
        <source>Right, it was %1. The play buttons now play each scale on this root to compare. New asks the next.</source>
        <translation>Giusto, era «%1». Ora i pulsanti di ascolto suonano ogni scala su questa fondamentale per confrontare. «Nuovo» chiede la seguente.</translation>
    </message>
    <message>
        <source>It was %1; it counts as wrong. Try again lets you answer it once more, New asks the next.</source>
        <translation>Era %1; conta come sbagliata. «Riprova» ti fa rispondere ancora una volta, «Nuovo» fa la domanda seguente.</translation>
    </message>
    <message>
        <source>Once more: answer it again. This answer is not counted; the first one was.</source>
        <translation>Ancora una volta: rispondi di nuovo. Questa risposta non conta; la prima sì.</translation>
    </message>
    <message>
        <source>The question before was left unanswered: it counts as skipped.</source>
        <translation>La domanda precedente è rimasta senza risposta: conta come saltata.</translation>
    </message>
    <message>
        <source>Press the play button beside an inversion to hear it, or New for a random chord and Reveal to name its inversion.</source>
        <translation>Premi il pulsante di ascolto accanto a un rivolto per sentirlo, oppure «Nuovo» per un accordo a caso e «Mostra» per il suo rivolto.</translation>
    </message>
    <message>
        <source>Test: press New to hear a chord, then answer with the play button beside its inversion.</source>
        <translation>Test: premi «Nuovo» per ascoltare un accordo, poi rispondi con il pulsante di ascolto accanto al suo rivolto.</translation>
    </message>
    <message>
        <source>Which inversion was it? Compare with the play buttons; Repeat plays it again, Reveal names it.</source>
        <translation>Quale rivolto era? Confronta con i pulsanti di ascolto; «Ripeti» lo risuona, «Mostra» lo nomina.</translation>
    </message>
    <message>
        <source>Which inversion was it? Answer with the play button beside its name, or play its bass note on a MIDI keyboard. Repeat plays it again.</source>
        <translation>Quale rivolto era? Rispondi con il pulsante di ascolto accanto al suo nome, o suona la sua nota al basso su una tastiera MIDI. «Ripeti» lo risuona.</translation>
    </message>
    <message>
        <source>Press the play button beside a cadence or progression to hear it, or New for a random one and Reveal to name it.</source>
        <translation>Premi il pulsante di ascolto accanto a una cadenza o a un giro per sentirlo, oppure «Nuovo» per uno a caso e «Mostra» per il suo nome.</translation>
    </message>
    <message>
        <source>Test: press New to hear a progression, then answer with the play button beside its name.</source>
        <translation>Test: premi «Nuovo» per ascoltare un giro, poi rispondi con il pulsante di ascolto accanto al suo nome.</translation>
    </message>
    <message>
        <source>Which was it? Compare with the play buttons; Repeat plays it again, Reveal names its chords.</source>
        <translation>Che cos&apos;era? Confronta con i pulsanti di ascolto; «Ripeti» lo risuona, «Mostra» nomina i suoi accordi.</translation>
    </message>
    <message>
        <source>Which was it? Answer with the play button beside its name. Repeat plays it again.</source>
        <translation>Che cos&apos;era? Rispondi con il pulsante di ascolto accanto al suo nome. «Ripeti» lo risuona.</translation>
    </message>
    <message>
        <source>Right, it was %1. The play buttons now play each one in this key to compare. New asks the next.</source>
        <translation>Giusto, era «%1». Ora i pulsanti di ascolto suonano ciascuno in questa tonalità per confrontare. «Nuovo» chiede il seguente.</translation>
    </message>
    <message>
        <source>Right, it was %1. The play buttons now play each inversion of this chord to compare. New asks the next.</source>
        <translation>Giusto, era «%1». Ora i pulsanti di ascolto suonano ogni rivolto di questo accordo per confrontare. «Nuovo» chiede il seguente.</translation>
    </message>
    <message>
        <source>Press the play button beside a note value to hear a bar of it, or New for a rhythm: after the count-in, tap it back.</source>
        <translation>Premi il pulsante di ascolto accanto a una figura per sentirne una battuta, o Nuovo per un ritmo: dopo il conteggio, ribattilo.</translation>
    </message>
    <message>
        <source>Test: press New to hear a rhythm after a bar of count-in, then tap it back after the second count-in.</source>
        <translation>Test: premi Nuovo per sentire un ritmo dopo una battuta di conteggio, poi ribattilo dopo il secondo conteggio.</translation>
    </message>
    <message>
        <source>Tap it back after the count-in on Space, a letter key, the pad or a MIDI key; Repeat plays it again, Reveal shows it.</source>
        <translation>Ribattilo dopo il conteggio con Spazio, un tasto lettera, il pad o un tasto MIDI; Ripeti lo suona di nuovo, Rivela lo mostra.</translation>
    </message>
    <message>
        <source>Tap the rhythm back after the count-in on Space, a letter key, the pad or a MIDI key. Repeat plays it again.</source>
        <translation>Ribatti il ritmo dopo il conteggio con Spazio, un tasto lettera, il pad o un tasto MIDI. Ripeti lo suona di nuovo.</translation>
    </message>
    <message>
        <source>Right: %1, all tapped in time. Repeat plays it with your taps; New plays the next.</source>
        <translation>Giusto: %1, tutte a tempo. Ripeti lo suona con i tuoi colpi; Nuovo suona il prossimo.</translation>
    </message>
    <message>
        <source>%1: %2. The picture shows where each tap fell; Repeat plays it with your taps.</source>
        <translation>%1: %2. L’immagine mostra dove è caduto ogni colpo; Ripeti lo suona con i tuoi colpi.</translation>
    </message>
    <message>
        <source>Press New to hear a note and sing the interval named above or below it; the needle shows how close you are.</source>
        <translation>Premi Nuovo per sentire una nota e canta l’intervallo indicato sopra o sotto; l’ago mostra quanto sei vicino.</translation>
    </message>
    <message>
        <source>Test: press New to hear a note, then sing the interval named, held steady, into the microphone.</source>
        <translation>Test: premi Nuovo per sentire una nota, poi canta l’intervallo indicato, tenuto, nel microfono.</translation>
    </message>
    <message>
        <source>Sing it and watch the needle; Repeat plays the note again, Reveal plays the note to sing.</source>
        <translation>Cantalo guardando l’ago; Ripeti suona di nuovo la nota, Rivela suona la nota da cantare.</translation>
    </message>
    <message>
        <source>Sing the interval named and hold it steady. Repeat plays the note again.</source>
        <translation>Canta l’intervallo indicato e tienilo. Ripeti suona di nuovo la nota.</translation>
    </message>
    <message>
        <source>Right, that was %1. The play buttons now play each interval on this note. New asks the next.</source>
        <translation>Giusto, era %1. I pulsanti di ascolto ora suonano ogni intervallo su questa nota. Nuovo chiede il prossimo.</translation>
    </message>
    <message>
        <source>The answer was %1; you sang %2. Play both with their play buttons to hear the difference. New asks the next.</source>
        <translation>La risposta era %1; hai cantato %2. Suona entrambi con i loro pulsanti per sentire la differenza. Nuovo chiede il prossimo.</translation>
    </message>
</context>
<context>
    <name>Instruments</name>
    <message>
        <source>0=Acoustic Grand Piano</source>
        <translation>0=Pianoforte a coda</translation>
    </message>
    <message>
        <source>1=Bright Acoustic Piano</source>
        <translation>1=Pianoforte brillante</translation>
    </message>
    <message>
        <source>2=Electric Grand Piano</source>
        <translation>2=Pianoforte elettrico a coda</translation>
    </message>
    <message>
        <source>3=Honky -tonk Piano</source>
        <translation>3=Pianoforte honky-tonk</translation>
    </message>
    <message>
        <source>4=Rhodes Piano     </source>
        <translation>4=Piano Rhodes</translation>
    </message>
    <message>
        <source>5=Chorus Piano  </source>
        <translation>5=Piano chorus</translation>
    </message>
    <message>
        <source>6=Harpsi -chord</source>
        <translation>6=Clavicembalo</translation>
    </message>
    <message>
        <source>7=Clavinet</source>
        <translation>7=Clavinet</translation>
    </message>
    <message>
        <source>8=Celesta</source>
        <translation>8=Celesta</translation>
    </message>
    <message>
        <source>9=Glocken -spiel</source>
        <translation>9=Glockenspiel</translation>
    </message>
    <message>
        <source>10=Music Box</source>
        <translation>10=Carillon</translation>
    </message>
    <message>
        <source>11=Vibra -phone</source>
        <translation>11=Vibrafono</translation>
    </message>
    <message>
        <source>12=Marimba</source>
        <translation>12=Marimba</translation>
    </message>
    <message>
        <source>13=Xylo -phone</source>
        <translation>13=Xilofono</translation>
    </message>
    <message>
        <source>14=Tubular Bells</source>
        <translation>14=Campane tubolari</translation>
    </message>
    <message>
        <source>15=Dulcimer</source>
        <translation>15=Salterio</translation>
    </message>
    <message>
        <source>16=Hammond Organ</source>
        <translation>16=Organo Hammond</translation>
    </message>
    <message>
        <source>17=Percuss. Organ</source>
        <translation>17=Organo percussivo</translation>
    </message>
    <message>
        <source>18=Rock Organ</source>
        <translation>18=Organo rock</translation>
    </message>
    <message>
        <source>19=Church Organ</source>
        <translation>19=Organo da chiesa</translation>
    </message>
    <message>
        <source>20=Reed Organ</source>
        <translation>20=Armonium</translation>
    </message>
    <message>
        <source>21=Accordion</source>
        <translation>21=Fisarmonica</translation>
    </message>
    <message>
        <source>22=Harmonica</source>
        <translation>22=Armonica</translation>
    </message>
    <message>
        <source>23=Tango Accordion</source>
        <translation>23=Bandoneon</translation>
    </message>
    <message>
        <source>24=Acoustic Guitar (nylon)</source>
        <translation>24=Chitarra classica (nylon)</translation>
    </message>
    <message>
        <source>25=Acoustic Guitar (steel)         </source>
        <translation>25=Chitarra acustica (acciaio)</translation>
    </message>
    <message>
        <source>26=Electric Guitar (jazz)</source>
        <translation>26=Chitarra elettrica (jazz)</translation>
    </message>
    <message>
        <source>27=Electric Guitar (clean)</source>
        <translation>27=Chitarra elettrica (pulita)</translation>
    </message>
    <message>
        <source>28=Electric Guitar (muted)</source>
        <translation>28=Chitarra elettrica (smorzata)</translation>
    </message>
    <message>
        <source>29=Overdriven Guitar</source>
        <translation>29=Chitarra saturata</translation>
    </message>
    <message>
        <source>30=Distortion Guitar</source>
        <translation>30=Chitarra distorta</translation>
    </message>
    <message>
        <source>31=Guitar Harmonics</source>
        <translation>31=Armonici di chitarra</translation>
    </message>
    <message>
        <source>32=Acoustic Bass</source>
        <translation>32=Basso acustico</translation>
    </message>
    <message>
        <source>33=Electric Bass (finger)</source>
        <translation>33=Basso elettrico (dita)</translation>
    </message>
    <message>
        <source>34=Electric Bass (pick)</source>
        <translation>34=Basso elettrico (plettro)</translation>
    </message>
    <message>
        <source>35=Fretless Bass</source>
        <translation>35=Basso fretless</translation>
    </message>
    <message>
        <source>36=Slap Bass 1</source>
        <translation>36=Basso slap 1</translation>
    </message>
    <message>
        <source>37=Slap Bass 2</source>
        <translation>37=Basso slap 2</translation>
    </message>
    <message>
        <source>38=Synth Bass 1</source>
        <translation>38=Basso synth 1</translation>
    </message>
    <message>
        <source>39=Synth Bass 2</source>
        <translation>39=Basso synth 2</translation>
    </message>
    <message>
        <source>40=Violin</source>
        <translation>40=Violino</translation>
    </message>
    <message>
        <source>41=Viola</source>
        <translation>41=Viola</translation>
    </message>
    <message>
        <source>42=Cello</source>
        <translation>42=Violoncello</translation>
    </message>
    <message>
        <source>43=Contra Bass</source>
        <translation>43=Contrabbasso</translation>
    </message>
    <message>
        <source>44=Tremolo Strings</source>
        <translation>44=Archi in tremolo</translation>
    </message>
    <message>
        <source>45=Pizzicato Strings</source>
        <translation>45=Archi in pizzicato</translation>
    </message>
    <message>
        <source>46=Orchestral Harp     </source>
        <translation>46=Arpa</translation>
    </message>
    <message>
        <source>47=Timpani</source>
        <translation>47=Timpani</translation>
    </message>
    <message>
        <source>48=String Ensemble 1</source>
        <translation>48=Archi 1</translation>
    </message>
    <message>
        <source>49=String Ensemble 2</source>
        <translation>49=Archi 2</translation>
    </message>
    <message>
        <source>50=Synth Strings 1</source>
        <translation>50=Archi synth 1</translation>
    </message>
    <message>
        <source>51=Synth Strings 2</source>
        <translation>51=Archi synth 2</translation>
    </message>
    <message>
        <source>52=Choir Aahs</source>
        <translation>52=Coro «Aah»</translation>
    </message>
    <message>
        <source>53=Voice Oohs</source>
        <translation>53=Voce «Ooh»</translation>
    </message>
    <message>
        <source>54=Synth Voice</source>
        <translation>54=Voce synth</translation>
    </message>
    <message>
        <source>55=Orchestra Hit</source>
        <translation>55=Colpo d&apos;orchestra</translation>
    </message>
    <message>
        <source>56=Trumpet</source>
        <translation>56=Tromba</translation>
    </message>
    <message>
        <source>57=Trombone </source>
        <translation>57=Trombone</translation>
    </message>
    <message>
        <source>58=Tuba</source>
        <translation>58=Tuba</translation>
    </message>
    <message>
        <source>59=Muted Trumpet</source>
        <translation>59=Tromba con sordina</translation>
    </message>
    <message>
        <source>60=French Horn </source>
        <translation>60=Corno</translation>
    </message>
    <message>
        <source>61=Brass Section</source>
        <translation>61=Sezione di ottoni</translation>
    </message>
    <message>
        <source>62=Synth Brass 1</source>
        <translation>62=Ottoni synth 1</translation>
    </message>
    <message>
        <source>63=Synth Brass 2</source>
        <translation>63=Ottoni synth 2</translation>
    </message>
    <message>
        <source>64=Soprano Sax</source>
        <translation>64=Sax soprano</translation>
    </message>
    <message>
        <source>65=Alto Sax</source>
        <translation>65=Sax contralto</translation>
    </message>
    <message>
        <source>66=Tenor Sax</source>
        <translation>66=Sax tenore</translation>
    </message>
    <message>
        <source>67=Baritone Sax</source>
        <translation>67=Sax baritono</translation>
    </message>
    <message>
        <source>68=Oboe</source>
        <translation>68=Oboe</translation>
    </message>
    <message>
        <source>69=English Horn</source>
        <translation>69=Corno inglese</translation>
    </message>
    <message>
        <source>70=Bassoon</source>
        <translation>70=Fagotto</translation>
    </message>
    <message>
        <source>71=Clarinet</source>
        <translation>71=Clarinetto</translation>
    </message>
    <message>
        <source>72=Piccolo</source>
        <translation>72=Ottavino</translation>
    </message>
    <message>
        <source>73=Flute</source>
        <translation>73=Flauto</translation>
    </message>
    <message>
        <source>74=Recorder</source>
        <translation>74=Flauto dolce</translation>
    </message>
    <message>
        <source>75=Pan Flute</source>
        <translation>75=Flauto di Pan</translation>
    </message>
    <message>
        <source>76=Bottle Blow</source>
        <translation>76=Bottiglia soffiata</translation>
    </message>
    <message>
        <source>77=Shaku</source>
        <translation>77=Shakuhachi</translation>
    </message>
    <message>
        <source>78=Whistle</source>
        <translation>78=Fischio</translation>
    </message>
    <message>
        <source>79=Ocarina</source>
        <translation>79=Ocarina</translation>
    </message>
    <message>
        <source>80=Lead 1 (square)</source>
        <translation>80=Lead 1 (quadra)</translation>
    </message>
    <message>
        <source>81=Lead 2 (saw tooth)</source>
        <translation>81=Lead 2 (dente di sega)</translation>
    </message>
    <message>
        <source>82=Lead 3 (calliope lead)</source>
        <translation>82=Lead 3 (calliope)</translation>
    </message>
    <message>
        <source>83=Lead 4 (chiff lead)</source>
        <translation>83=Lead 4 (chiff)</translation>
    </message>
    <message>
        <source>84=Lead 5 (charang)</source>
        <translation>84=Lead 5 (charang)</translation>
    </message>
    <message>
        <source>85=Lead 6 (voice)</source>
        <translation>85=Lead 6 (voce)</translation>
    </message>
    <message>
        <source>86=Lead 7 (fifths)</source>
        <translation>86=Lead 7 (quinte)</translation>
    </message>
    <message>
        <source>87=Lead 8 (bass + lead)</source>
        <translation>87=Lead 8 (basso + lead)</translation>
    </message>
    <message>
        <source>88=Pad 1 (new age)</source>
        <translation>88=Pad 1 (new age)</translation>
    </message>
    <message>
        <source>89=Pad 2 (warm)</source>
        <translation>89=Pad 2 (caldo)</translation>
    </message>
    <message>
        <source>90=Pad 3 (poly synth)</source>
        <translation>90=Pad 3 (polysynth)</translation>
    </message>
    <message>
        <source>91=Pad 4 (choir)</source>
        <translation>91=Pad 4 (coro)</translation>
    </message>
    <message>
        <source>92=Pad 5 (bowed)</source>
        <translation>92=Pad 5 (ad arco)</translation>
    </message>
    <message>
        <source>93=Pad 6 (metallic)</source>
        <translation>93=Pad 6 (metallico)</translation>
    </message>
    <message>
        <source>94=Pad 7 (halo)</source>
        <translation>94=Pad 7 (alone)</translation>
    </message>
    <message>
        <source>95=Pad 8 (sweep)</source>
        <translation>95=Pad 8 (sweep)</translation>
    </message>
    <message>
        <source>96=FX 1 (rain)</source>
        <translation>96=FX 1 (pioggia)</translation>
    </message>
    <message>
        <source>97=FX 2 (sound track)</source>
        <translation>97=FX 2 (colonna sonora)</translation>
    </message>
    <message>
        <source>98=FX 3 (crystal)</source>
        <translation>98=FX 3 (cristallo)</translation>
    </message>
    <message>
        <source>99=FX 4 (atmo - sphere)</source>
        <translation>99=FX 4 (atmosfera)</translation>
    </message>
    <message>
        <source>100=FX 5 (bright)</source>
        <translation>100=FX 5 (brillante)</translation>
    </message>
    <message>
        <source>101=FX 6 (goblins)</source>
        <translation>101=FX 6 (folletti)</translation>
    </message>
    <message>
        <source>102=FX 7 (echoes)</source>
        <translation>102=FX 7 (echi)</translation>
    </message>
    <message>
        <source>103=FX 8 (sci-fi)</source>
        <translation>103=FX 8 (fantascienza)</translation>
    </message>
    <message>
        <source>104=Sitar</source>
        <translation>104=Sitar</translation>
    </message>
    <message>
        <source>105=Banjo</source>
        <translation>105=Banjo</translation>
    </message>
    <message>
        <source>106=Shamisen</source>
        <translation>106=Shamisen</translation>
    </message>
    <message>
        <source>107=Koto</source>
        <translation>107=Koto</translation>
    </message>
    <message>
        <source>108=Kalimba</source>
        <translation>108=Kalimba</translation>
    </message>
    <message>
        <source>109=Bagpipe</source>
        <translation>109=Cornamusa</translation>
    </message>
    <message>
        <source>110=Fiddle</source>
        <translation>110=Violino folk</translation>
    </message>
    <message>
        <source>111=Shanai</source>
        <translation>111=Shehnai</translation>
    </message>
    <message>
        <source>112=Tinkle Bell</source>
        <translation>112=Campanellini</translation>
    </message>
    <message>
        <source>113=Agogo</source>
        <translation>113=Agogô</translation>
    </message>
    <message>
        <source>114=Steel Drums</source>
        <translation>114=Steel drum</translation>
    </message>
    <message>
        <source>115=Wood block</source>
        <translation>115=Wood block</translation>
    </message>
    <message>
        <source>116=Taiko Drum</source>
        <translation>116=Tamburo taiko</translation>
    </message>
    <message>
        <source>117=Melodic Tom </source>
        <translation>117=Tom melodico</translation>
    </message>
    <message>
        <source>118=Synth Drum </source>
        <translation>118=Tamburo synth</translation>
    </message>
    <message>
        <source>119=Reverse Cymbal</source>
        <translation>119=Piatto al contrario</translation>
    </message>
    <message>
        <source>120=Guitar Fret Noise </source>
        <translation>120=Rumore dei tasti</translation>
    </message>
    <message>
        <source>121=Breath Noise</source>
        <translation>121=Rumore del respiro</translation>
    </message>
    <message>
        <source>122=Seashore</source>
        <translation>122=Riva del mare</translation>
    </message>
    <message>
        <source>123=Bird Tweet</source>
        <translation>123=Cinguettio</translation>
    </message>
    <message>
        <source>124=Telephone Ring</source>
        <translation>124=Squillo del telefono</translation>
    </message>
    <message>
        <source>125=Helicopter</source>
        <translation>125=Elicottero</translation>
    </message>
    <message>
        <source>126=Applause</source>
        <translation>126=Applauso</translation>
    </message>
    <message>
        <source>127=Gunshot</source>
        <translation>127=Sparo</translation>
    </message>
</context>
<context>
    <name>IntervalTable</name>
    <message>
        <source>Unison</source>
        <translation>Unisono</translation>
    </message>
    <message>
        <source>2nd minor</source>
        <translation>Seconda min.</translation>
    </message>
    <message>
        <source>2nd major</source>
        <translation>Seconda magg.</translation>
    </message>
    <message>
        <source>3rd minor</source>
        <translation>Terza min.</translation>
    </message>
    <message>
        <source>3rd major</source>
        <translation>Terza magg.</translation>
    </message>
    <message>
        <source>4th perfect</source>
        <translation>Quarta giusta</translation>
    </message>
    <message>
        <source>Perfect 4th</source>
        <translation>Quarta giusta</translation>
    </message>
    <message>
        <source>5th diminished</source>
        <translation>Quinta dim.</translation>
    </message>
    <message>
        <source>5th perfect</source>
        <translation>Quinta giusta</translation>
    </message>
    <message>
        <source>Perfect 5th</source>
        <translation>Quinta giusta</translation>
    </message>
    <message>
        <source>6th minor</source>
        <translation>Sesta min.</translation>
    </message>
    <message>
        <source>6th major</source>
        <translation>Sesta magg.</translation>
    </message>
    <message>
        <source>7th minor</source>
        <translation>Settima min.</translation>
    </message>
    <message>
        <source>7th major</source>
        <translation>Settima magg.</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Ottava</translation>
    </message>
    <message>
        <source>Minor Ninth</source>
        <translation>Nona minore</translation>
    </message>
    <message>
        <source>Major Ninth</source>
        <translation>Nona maggiore</translation>
    </message>
    <message>
        <source>Minor Tenth</source>
        <translation>Decima minore</translation>
    </message>
    <message>
        <source>Major Tenth</source>
        <translation>Decima maggiore</translation>
    </message>
    <message>
        <source>Perfect Eleventh</source>
        <translation>Undicesima giusta</translation>
    </message>
    <message>
        <source>Diminished Twelfth</source>
        <translation>Dodicesima diminuita</translation>
    </message>
    <message>
        <source>Perfect Twelfth</source>
        <translation>Dodicesima giusta</translation>
    </message>
    <message>
        <source>Minor Thirteenth</source>
        <translation>Tredicesima minore</translation>
    </message>
    <message>
        <source>Major Thirteenth</source>
        <translation>Tredicesima maggiore</translation>
    </message>
    <message>
        <source>Minor Fourteenth</source>
        <translation>Quattordicesima minore</translation>
    </message>
    <message>
        <source>Major Fourteenth</source>
        <translation>Quattordicesima maggiore</translation>
    </message>
    <message>
        <source>Double Octave</source>
        <translation>Doppia ottava</translation>
    </message>
</context>
<context>
    <name>InversionTable</name>
    <message>
        <source>Major</source>
        <translation>Maggiore</translation>
    </message>
    <message>
        <source>%1 major</source>
        <translation>%1 maggiore</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Minore</translation>
    </message>
    <message>
        <source>%1 minor</source>
        <translation>%1 minore</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Diminuito</translation>
    </message>
    <message>
        <source>%1 diminished</source>
        <translation>%1 diminuito</translation>
    </message>
    <message>
        <source>Augmented</source>
        <translation>Eccedente</translation>
    </message>
    <message>
        <source>%1 augmented</source>
        <translation>%1 eccedente</translation>
    </message>
    <message>
        <source>Dominant seventh</source>
        <translation>Settima di dominante</translation>
    </message>
    <message>
        <source>%1 dominant seventh</source>
        <translation>%1 settima di dominante</translation>
    </message>
    <message>
        <source>Major seventh</source>
        <translation>Settima maggiore</translation>
    </message>
    <message>
        <source>%1 major seventh</source>
        <translation>%1 settima maggiore</translation>
    </message>
    <message>
        <source>Minor seventh</source>
        <translation>Settima minore</translation>
    </message>
    <message>
        <source>%1 minor seventh</source>
        <translation>%1 settima minore</translation>
    </message>
    <message>
        <source>Half-diminished seventh</source>
        <translation>Settima semidiminuita</translation>
    </message>
    <message>
        <source>%1 half-diminished seventh</source>
        <translation>%1 settima semidiminuita</translation>
    </message>
    <message>
        <source>Diminished seventh</source>
        <translation>Settima diminuita</translation>
    </message>
    <message>
        <source>%1 diminished seventh</source>
        <translation>%1 settima diminuita</translation>
    </message>
    <message>
        <source>Root position</source>
        <translation>Stato fondamentale</translation>
    </message>
    <message>
        <source>root position</source>
        <translation>stato fondamentale</translation>
    </message>
    <message>
        <source>First inversion</source>
        <translation>Primo rivolto</translation>
    </message>
    <message>
        <source>first inversion</source>
        <translation>primo rivolto</translation>
    </message>
    <message>
        <source>Second inversion</source>
        <translation>Secondo rivolto</translation>
    </message>
    <message>
        <source>second inversion</source>
        <translation>secondo rivolto</translation>
    </message>
    <message>
        <source>Third inversion</source>
        <translation>Terzo rivolto</translation>
    </message>
    <message>
        <source>third inversion</source>
        <translation>terzo rivolto</translation>
    </message>
    <message>
        <source>%1, %2 (%3 in the bass)</source>
        <extracomment>%1 the chord (&quot;C major&quot;), %2 its inversion (&quot;first inversion&quot;), %3 its lowest note</extracomment>
        <translation>%1, %2 (%3 al basso)</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>Sound: built-in synthesizer (%1), connecting to the sound server</source>
        <translation>Suono: sintetizzatore integrato (%1), connessione al server audio</translation>
    </message>
    <message>
        <source>Sound: built-in synthesizer (%1) through %2</source>
        <translation>Suono: sintetizzatore integrato (%1) tramite %2</translation>
    </message>
    <message>
        <source>Sound: built-in synthesizer</source>
        <translation>Suono: sintetizzatore integrato</translation>
    </message>
    <message>
        <source>MIDI out: %1 port %2, for a synthesizer to be connected</source>
        <translation>Uscita MIDI: porta %1 %2, a cui collegare un sintetizzatore</translation>
    </message>
    <message>
        <source>MIDI out: %1</source>
        <translation>Uscita MIDI: %1</translation>
    </message>
    <message>
        <source>Built-in synthesizer</source>
        <translation>Sintetizzatore integrato</translation>
    </message>
    <message>
        <source>no sound server answered and there is no sound card</source>
        <translation>nessun server audio risponde e non c&apos;è una scheda audio</translation>
    </message>
    <message>
        <source>the sound server went away; reconnecting</source>
        <translation>il server audio è sparito; riconnessione in corso</translation>
    </message>
    <message>
        <source>the sound server has suspended its output</source>
        <translation>il server audio ha sospeso la sua uscita</translation>
    </message>
    <message>
        <source>the sound server does not answer</source>
        <translation>il server audio non risponde</translation>
    </message>
    <message>
        <source>no sound server answered</source>
        <translation>nessun server audio risponde</translation>
    </message>
    <message>
        <source>the sound server refused a stream</source>
        <translation>il server audio ha rifiutato un flusso</translation>
    </message>
    <message>
        <source>the output is switched off</source>
        <translation>l&apos;uscita è disattivata</translation>
    </message>
    <message>
        <source>there is no output called %1</source>
        <translation>non esiste un&apos;uscita chiamata %1</translation>
    </message>
    <message>
        <source>the output could not be opened (error %1)</source>
        <translation>impossibile aprire l&apos;uscita (errore %1)</translation>
    </message>
    <message>
        <source>the JACK server went away</source>
        <translation>il server JACK è sparito</translation>
    </message>
    <message>
        <source>the JACK server does not answer</source>
        <translation>il server JACK non risponde</translation>
    </message>
    <message>
        <source>no JACK server is running</source>
        <translation>nessun server JACK in esecuzione</translation>
    </message>
    <message>
        <source>there is no ALSA MIDI sequencer on this system</source>
        <translation>questo sistema non ha un sequencer MIDI ALSA</translation>
    </message>
    <message>
        <source>the MIDI port %1 is gone</source>
        <translation>la porta MIDI %1 è sparita</translation>
    </message>
    <message>
        <source>the MIDI port %1 could not be made</source>
        <translation>impossibile creare la porta MIDI %1</translation>
    </message>
    <message>
        <source>the MIDI port %1 could not be connected</source>
        <translation>impossibile collegare la porta MIDI %1</translation>
    </message>
    <message>
        <source>there is no MIDI input called %1</source>
        <translation>non esiste un ingresso MIDI chiamato %1</translation>
    </message>
    <message>
        <source>soundfont not found: %1</source>
        <translation>soundfont non trovato: %1</translation>
    </message>
    <message>
        <source>the built-in synthesizer cannot be loaded (%1)</source>
        <translation>il sintetizzatore integrato non si può caricare (%1)</translation>
    </message>
    <message>
        <source>Sound: built-in synthesizer, loading its soundfont</source>
        <translation>Suono: sintetizzatore integrato, caricamento del suo soundfont</translation>
    </message>
    <message>
        <source>MIDI log: %1</source>
        <translation>Registro MIDI: %1</translation>
    </message>
    <message>
        <source>ALSA port &quot;Ordano&quot;, for a synthesizer to be connected</source>
        <translation>Porta ALSA «Ordano», a cui collegare un sintetizzatore</translation>
    </message>
    <message>
        <source>the MIDI log cannot be written: %1</source>
        <translation>impossibile scrivere il registro MIDI: %1</translation>
    </message>
    <message>
        <source>not a soundfont file: %1</source>
        <translation>non è un file soundfont: %1</translation>
    </message>
    <message>
        <source>soundfont cannot be read: %1</source>
        <translation>impossibile leggere il soundfont: %1</translation>
    </message>
    <message>
        <source>not a soundfont (too short): %1</source>
        <translation>non è un soundfont (troppo corto): %1</translation>
    </message>
    <message>
        <source>not a soundfont: %1</source>
        <translation>non è un soundfont: %1</translation>
    </message>
    <message>
        <source>soundfont is cut short: %1</source>
        <translation>il soundfont è troncato: %1</translation>
    </message>
    <message>
        <source>no General MIDI soundfont is installed</source>
        <translation>nessun soundfont General MIDI è installato</translation>
    </message>
    <message>
        <source>the soundfont could not be loaded: %1</source>
        <translation>impossibile caricare il soundfont: %1</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria esaurita</translation>
    </message>
    <message>
        <source>output open</source>
        <translation>uscita aperta</translation>
    </message>
    <message>
        <source>None (silent)</source>
        <translation>Nessuna (silenzio)</translation>
    </message>
</context>
<context>
    <name>MelodyWindow</name>
    <message>
        <source>1st</source>
        <translation>1ª</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2ª</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3ª</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4ª</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5ª</translation>
    </message>
    <message>
        <source>6th</source>
        <translation>6ª</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7ª</translation>
    </message>
    <message>
        <source>8th</source>
        <translation>8ª</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>9ª</translation>
    </message>
    <message>
        <source>10th</source>
        <translation>10ª</translation>
    </message>
</context>
<context>
    <name>NoteNames</name>
    <message>
        <source>Do</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Do#</source>
        <translation>Do#</translation>
    </message>
    <message>
        <source>Re</source>
        <translation>Re</translation>
    </message>
    <message>
        <source>Re#</source>
        <translation>Re#</translation>
    </message>
    <message>
        <source>Mi</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Fa</source>
        <translation>Fa</translation>
    </message>
    <message>
        <source>Fa#</source>
        <translation>Fa#</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Sol#</source>
        <translation>Sol#</translation>
    </message>
    <message>
        <source>La</source>
        <translation>La</translation>
    </message>
    <message>
        <source>La#</source>
        <translation>La#</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Si</translation>
    </message>
</context>
<context>
    <name>RhythmTable</name>
    <message>
        <source>Quarter</source>
        <translation>Semiminima</translation>
    </message>
    <message>
        <source>Eighths</source>
        <translation>Crome</translation>
    </message>
    <message>
        <source>Dotted quarter and eighth</source>
        <translation>Semiminima puntata e croma</translation>
    </message>
    <message>
        <source>Sixteenths</source>
        <translation>Semicrome</translation>
    </message>
    <message>
        <source>Eighth-note triplet</source>
        <translation>Terzina di crome</translation>
    </message>
    <message>
        <source>Quarter rest</source>
        <translation>Pausa di semiminima</translation>
    </message>
    <message>
        <source>Early</source>
        <translation>In anticipo</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>In ritardo</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Mancata</translation>
    </message>
    <message>
        <source>Extra tap</source>
        <translation>Colpo in più</translation>
    </message>
</context>
<context>
    <name>RootChoice</name>
    <message>
        <source>Random</source>
        <translation>A caso</translation>
    </message>
    <message>
        <source>Fixed %1</source>
        <translation>Fisso %1</translation>
    </message>
</context>
<context>
    <name>ScaleTable</name>
    <message>
        <source>Major</source>
        <translation>Maggiore</translation>
    </message>
    <message>
        <source>major</source>
        <translation>maggiore</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Minore</translation>
    </message>
    <message>
        <source>minor</source>
        <translation>minore</translation>
    </message>
    <message>
        <source>Armonic Minor</source>
        <translation>Minore armonica</translation>
    </message>
    <message>
        <source>armonic minor</source>
        <translation>minore armonica</translation>
    </message>
    <message>
        <source>Melodic Minor</source>
        <translation>Minore melodica</translation>
    </message>
    <message>
        <source>melodic minor</source>
        <translation>minore melodica</translation>
    </message>
    <message>
        <source>Major Pentatonic</source>
        <translation>Pentat. magg.</translation>
    </message>
    <message>
        <source>major pentatonic</source>
        <translation>pentatonica maggiore</translation>
    </message>
    <message>
        <source>Minor Pentatonic</source>
        <translation>Pentat. min.</translation>
    </message>
    <message>
        <source>minor pentatonic</source>
        <translation>pentatonica minore</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Diminuita</translation>
    </message>
    <message>
        <source>diminished</source>
        <translation>diminuita</translation>
    </message>
    <message>
        <source>Exatonal</source>
        <translation>Esatonale</translation>
    </message>
    <message>
        <source>exatonal</source>
        <translation>esatonale</translation>
    </message>
    <message>
        <source>Cromatic</source>
        <translation>Cromatica</translation>
    </message>
    <message>
        <source>cromatic</source>
        <translation>cromatica</translation>
    </message>
    <message>
        <source>Major Neapolitan</source>
        <translation>Napol. magg.</translation>
    </message>
    <message>
        <source>major neapolitan</source>
        <translation>napoletana maggiore</translation>
    </message>
    <message>
        <source>Minor Neapolitan</source>
        <translation>Napol. min.</translation>
    </message>
    <message>
        <source>minor neapolitan</source>
        <translation>napoletana minore</translation>
    </message>
    <message>
        <source>Enigmatic</source>
        <translation>Enigmatica</translation>
    </message>
    <message>
        <source>enigmatic</source>
        <translation>enigmatica</translation>
    </message>
    <message>
        <source>Ungarian</source>
        <translation>Ungherese</translation>
    </message>
    <message>
        <source>ungarian</source>
        <translation>ungherese</translation>
    </message>
    <message>
        <source>Doric</source>
        <translation>Dorico</translation>
    </message>
    <message>
        <source>doric</source>
        <translation>dorico</translation>
    </message>
    <message>
        <source>Frigian</source>
        <translation>Frigio</translation>
    </message>
    <message>
        <source>frigian</source>
        <translation>frigio</translation>
    </message>
    <message>
        <source>Lydian</source>
        <translation>Lidio</translation>
    </message>
    <message>
        <source>lydian</source>
        <translation>lidio</translation>
    </message>
    <message>
        <source>Mixolydian</source>
        <translation>Misolidio</translation>
    </message>
    <message>
        <source>mixolydian</source>
        <translation>misolidio</translation>
    </message>
    <message>
        <source>Locrian</source>
        <translation>Locrio</translation>
    </message>
    <message>
        <source>locrian</source>
        <translation>locrio</translation>
    </message>
</context>
<context>
    <name>SingTable</name>
    <message>
        <source>The note itself</source>
        <translation>La nota stessa</translation>
    </message>
    <message>
        <source>Minor second</source>
        <translation>Seconda minore</translation>
    </message>
    <message>
        <source>Major second</source>
        <translation>Seconda maggiore</translation>
    </message>
    <message>
        <source>Minor third</source>
        <translation>Terza minore</translation>
    </message>
    <message>
        <source>Major third</source>
        <translation>Terza maggiore</translation>
    </message>
    <message>
        <source>Perfect fourth</source>
        <translation>Quarta giusta</translation>
    </message>
    <message>
        <source>Tritone</source>
        <translation>Tritono</translation>
    </message>
    <message>
        <source>Perfect fifth</source>
        <translation>Quinta giusta</translation>
    </message>
    <message>
        <source>Minor sixth</source>
        <translation>Sesta minore</translation>
    </message>
    <message>
        <source>Major sixth</source>
        <translation>Sesta maggiore</translation>
    </message>
    <message>
        <source>Minor seventh</source>
        <translation>Settima minore</translation>
    </message>
    <message>
        <source>Major seventh</source>
        <translation>Settima maggiore</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Ottava</translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation>Crescente</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Calante</translation>
    </message>
    <message>
        <source>Out of range</source>
        <translation>Fuori estensione</translation>
    </message>
</context>
<context>
    <name>ordano::AboutBox</name>
    <message>
        <source>About!</source>
        <translation>Informazioni!</translation>
    </message>
    <message>
        <source>Ordano</source>
        <translation>Ordano</translation>
    </message>
    <message>
        <source>by the Ordano developers</source>
        <translation>degli sviluppatori di Ordano</translation>
    </message>
    <message>
        <source>Thanks to: </source>
        <translation>Grazie a: </translation>
    </message>
    <message>
        <source>Free software: you may copy, change and pass it on under the GNU General Public License, version 3 or later.</source>
        <translation>Software libero: puoi copiarlo, modificarlo e distribuirlo secondo la GNU General Public License, versione 3 o successiva.</translation>
    </message>
</context>
<context>
    <name>ordano::CadencesWindow</name>
    <message>
        <source>Ordano %1 Cadences</source>
        <translation>Ordano %1 Cadenze</translation>
    </message>
    <message>
        <source>Chord time [ms]</source>
        <translation>Tempo accordo [ms]</translation>
    </message>
    <message>
        <source>Cadences and progressions</source>
        <translation>Cadenze e giri armonici</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Cadences</source>
        <translation>Cadenze</translation>
    </message>
    <message>
        <source>Progressions</source>
        <translation>Giri armonici</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Maggiore</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Minore</translation>
    </message>
    <message>
        <source>Major or minor</source>
        <translation>Maggiore o minore</translation>
    </message>
    <message>
        <source>Tonic</source>
        <translation>Tonica</translation>
    </message>
    <message>
        <source>Tick at least one cadence or progression first.</source>
        <translation>Spunta prima almeno una cadenza o un giro.</translation>
    </message>
</context>
<context>
    <name>ordano::CentsMeter</name>
    <message>
        <source>Tuning</source>
        <translation>Intonazione</translation>
    </message>
    <message>
        <source>No note to sing yet.</source>
        <translation>Ancora nessuna nota da cantare.</translation>
    </message>
    <message>
        <source>To sing: %1.</source>
        <translation>Da cantare: %1.</translation>
    </message>
    <message>
        <source>Heard: %1 cents.</source>
        <translation>Sentito: %1 cent.</translation>
    </message>
    <message>
        <source>far sharp</source>
        <translation>molto crescente</translation>
    </message>
    <message>
        <source>far flat</source>
        <translation>molto calante</translation>
    </message>
    <message>
        <source>%1 ct</source>
        <translation>%1 ct</translation>
    </message>
</context>
<context>
    <name>ordano::ChoiceWindow</name>
    <message>
        <source>Root</source>
        <translation>Fondamentale</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Esecuzione</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Accordo</translation>
    </message>
    <message>
        <source>Arpeggio</source>
        <translation>Arpeggio</translation>
    </message>
</context>
<context>
    <name>ordano::ChordsWindow</name>
    <message>
        <source>Ordano %1 Chords</source>
        <translation>Ordano %1 Accordi</translation>
    </message>
    <message>
        <source>Arpeggio time [ms]</source>
        <translation>Tempo arpeggio [ms]</translation>
    </message>
    <message>
        <source>Chords</source>
        <translation>Accordi</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Triads</source>
        <translation>Triadi</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principali</translation>
    </message>
    <message>
        <source>Tick at least one chord first.</source>
        <translation>Spunta prima almeno un accordo.</translation>
    </message>
</context>
<context>
    <name>ordano::ExerciseWindow</name>
    <message>
        <source>No Test</source>
        <translation>Senza test</translation>
    </message>
    <message>
        <source>Stop noise!</source>
        <translation>Basta!</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Progressi</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Test options</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Focus on my
mistakes</source>
        <translation>Ripassa
gli errori</translation>
    </message>
    <message>
        <source>Focus on my mistakes</source>
        <translation>Ripassa gli errori</translation>
    </message>
    <message>
        <source>New questions come more often from what you recently got wrong.</source>
        <translation>Le nuove domande tornano più spesso su ciò che hai sbagliato di recente.</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Domande</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Giuste</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>No sound: %1. Choose another output in Options.</source>
        <translation>Nessun suono: %1. Scegli un&apos;altra uscita in Opzioni.</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Giusto!</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Sbagliato!</translation>
    </message>
    <message>
        <source>Heard</source>
        <translation>Sentito</translation>
    </message>
    <message>
        <source>%1 %2 ct</source>
        <translation>%1 %2 ct</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Arrendersi</translation>
    </message>
    <message>
        <source>Try again (uncounted)</source>
        <translation>Riprova (non conta)</translation>
    </message>
    <message>
        <source>Plays the question once more to answer again; only the first answer counts.</source>
        <translation>Risuona la domanda per rispondere di nuovo; conta solo la prima risposta.</translation>
    </message>
    <message>
        <source>Shows the answer; the question counts as answered wrong.</source>
        <translation>Mostra la risposta; la domanda conta come sbagliata.</translation>
    </message>
    <message>
        <source>Ordano &amp;Handbook</source>
        <translation>&amp;Manuale di Ordano</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>In ascolto</translation>
    </message>
    <message>
        <source>Waiting for quiet</source>
        <translation>Attende il silenzio</translation>
    </message>
    <message>
        <source>The microphone takes what it hears as your answer</source>
        <translation>Il microfono prende ciò che sente come tua risposta</translation>
    </message>
    <message>
        <source>The microphone listens again once Ordano&apos;s own sound has died away</source>
        <translation>Il microfono ascolta di nuovo appena il suono di Ordano si è spento</translation>
    </message>
    <message>
        <source>%1 not taken</source>
        <translation>%1 non preso</translation>
    </message>
    <message>
        <source>Sung while Ordano&apos;s own sound was still heard: sing it again once the sign says Listening</source>
        <translation>Cantato mentre si sentiva ancora il suono di Ordano: cantalo di nuovo quando il segnale dice «In ascolto»</translation>
    </message>
</context>
<context>
    <name>ordano::HandbookWindow</name>
    <message>
        <source>Ordano Handbook</source>
        <translation>Manuale di Ordano</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ordano::IntervalsWindow</name>
    <message>
        <source>Ordano %1 Intervals</source>
        <translation>Ordano %1 Intervalli</translation>
    </message>
    <message>
        <source>No test</source>
        <translation>Senza test</translation>
    </message>
    <message>
        <source>Interval time [ms]</source>
        <translation>Distanza [ms]</translation>
    </message>
    <message>
        <source>Interval Choose              Play</source>
        <translation>Scelta intervallo        Suona</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Main intervals</source>
        <translation>Principali</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Discending</source>
        <translation>Discendente</translation>
    </message>
    <message>
        <source>Together</source>
        <translation>Insieme</translation>
    </message>
    <message>
        <source>Tick at least one interval first.</source>
        <translation>Spunta prima almeno un intervallo.</translation>
    </message>
    <message>
        <source>Up to two octaves</source>
        <translation>Fino a due ottave</translation>
    </message>
</context>
<context>
    <name>ordano::InversionsWindow</name>
    <message>
        <source>Ordano %1 Inversions</source>
        <translation>Ordano %1 Rivolti</translation>
    </message>
    <message>
        <source>Arpeggio time [ms]</source>
        <translation>Tempo arpeggio [ms]</translation>
    </message>
    <message>
        <source>Inversions</source>
        <translation>Rivolti</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Chords</source>
        <translation>Accordi</translation>
    </message>
    <message>
        <source>Tick at least one inversion first.</source>
        <translation>Spunta prima almeno un rivolto.</translation>
    </message>
    <message>
        <source>Tick at least one chord that has a ticked inversion (only seventh chords have a third).</source>
        <translation>Spunta almeno un accordo che abbia un rivolto spuntato (solo gli accordi di settima hanno il terzo).</translation>
    </message>
    <message>
        <source>A triad has no third inversion.</source>
        <translation>Una triade non ha il terzo rivolto.</translation>
    </message>
</context>
<context>
    <name>ordano::MelodyWindow</name>
    <message>
        <source>Ordano %1 Melody</source>
        <translation>Ordano %1 Melodia</translation>
    </message>
    <message>
        <source>No test</source>
        <translation>Senza test</translation>
    </message>
    <message>
        <source>Delay </source>
        <translation>Pausa </translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TUTTE</translation>
    </message>
    <message>
        <source>C major</source>
        <translation>Do magg.</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NESSUNA</translation>
    </message>
    <message>
        <source>Octaves</source>
        <translation>Ottave</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>Chitarra</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Pianoforte</translation>
    </message>
    <message>
        <source>N° of notes</source>
        <translation>N° di note</translation>
    </message>
    <message>
        <source>Choose the number of notes from the list first.</source>
        <translation>Scegli prima il numero di note dall&apos;elenco.</translation>
    </message>
    <message>
        <source>Tick at least one note first.</source>
        <translation>Spunta prima almeno una nota.</translation>
    </message>
    <message>
        <source>Tick at least one octave first.</source>
        <translation>Spunta prima almeno un&apos;ottava.</translation>
    </message>
    <message>
        <source>Your answer: %1 (%2 of %3)</source>
        <translation>La tua risposta: %1 (%2 di %3)</translation>
    </message>
    <message>
        <source>Melodies</source>
        <translation>Melodie</translation>
    </message>
    <message>
        <source>Random notes</source>
        <translation>Note a caso</translation>
    </message>
    <message>
        <source>In a major key</source>
        <translation>In una tonalità maggiore</translation>
    </message>
    <message>
        <source>In a minor key</source>
        <translation>In una tonalità minore</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>Fixed %1</source>
        <translation>%1 fisso</translation>
    </message>
    <message>
        <source>Random key</source>
        <translation>Tonalità a caso</translation>
    </message>
    <message>
        <source>Leaps</source>
        <translation>Salti</translation>
    </message>
    <message>
        <source>Steps only</source>
        <translation>Solo gradi congiunti</translation>
    </message>
    <message>
        <source>Steps and small leaps</source>
        <translation>Gradi e piccoli salti</translation>
    </message>
    <message>
        <source>Any leap</source>
        <translation>Qualsiasi salto</translation>
    </message>
    <message>
        <source>The keys play octave %1; with Shift octave %2, with Ctrl octave %3.</source>
        <translation>I tasti suonano l&apos;ottava %1; con Maiusc l&apos;ottava %2, con Ctrl l&apos;ottava %3.</translation>
    </message>
</context>
<context>
    <name>ordano::Microphone</name>
    <message>
        <source>Microphone: %1</source>
        <translation>Microfono: %1</translation>
    </message>
    <message>
        <source>No microphone: %1 is gone</source>
        <translation>Nessun microfono: %1 è sparito</translation>
    </message>
    <message>
        <source>No microphone: the sound server went away</source>
        <translation>Nessun microfono: il server audio è sparito</translation>
    </message>
    <message>
        <source>No microphone: no sound server answered</source>
        <translation>Nessun microfono: nessun server audio risponde</translation>
    </message>
    <message>
        <source>No microphone: it cannot be loaded (%1)</source>
        <translation>Nessun microfono: non si può caricare (%1)</translation>
    </message>
    <message>
        <source>No microphone: install libaubio5 to answer with a microphone</source>
        <translation>Nessun microfono: installa libaubio5 per rispondere con un microfono</translation>
    </message>
</context>
<context>
    <name>ordano::MidiKeyboard</name>
    <message>
        <source>MIDI in: %1</source>
        <translation>Ingresso MIDI: %1</translation>
    </message>
    <message>
        <source>No MIDI in: %1</source>
        <translation>Nessun ingresso MIDI: %1</translation>
    </message>
</context>
<context>
    <name>ordano::PlayButton</name>
    <message>
        <source>Play %1</source>
        <translation>Suona %1</translation>
    </message>
</context>
<context>
    <name>ordano::ProgressStore</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>%1 was written by a newer Ordano</source>
        <translation>%1 è stato scritto da un Ordano più recente</translation>
    </message>
    <message>
        <source>%1: %2 %3, %4 right (%5%)</source>
        <translation>%1: %2 %3, %4 giuste (%5%)</translation>
    </message>
    <message>
        <source>question</source>
        <translation>domanda</translation>
    </message>
    <message>
        <source>questions</source>
        <translation>domande</translation>
    </message>
    <message>
        <source>%1 of %2 right (%3%)</source>
        <translation>%1 su %2 giuste (%3%)</translation>
    </message>
    <message>
        <source>Progress is not being saved: %1</source>
        <translation>I progressi non vengono salvati: %1</translation>
    </message>
    <message>
        <source>Progress: waiting to save 1 answer, the file is busy</source>
        <translation>Progressi: 1 risposta attende il salvataggio, il file è occupato</translation>
    </message>
    <message>
        <source>Progress: waiting to save %1 answers, the file is busy</source>
        <translation>Progressi: %1 risposte attendono il salvataggio, il file è occupato</translation>
    </message>
    <message>
        <source>%1 could not be read whole</source>
        <translation>non è stato possibile leggere %1 per intero</translation>
    </message>
    <message numerus="yes">
        <source>waiting answers that could not be read: %n; the file was kept as %1</source>
        <translation>
            <numerusform>risposte in attesa che non si sono potute leggere: %n; il file è stato conservato come %1</numerusform>
            <numerusform>risposte in attesa che non si sono potute leggere: %n; il file è stato conservato come %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Progress is not being saved: %1 (answers waiting: %n)</source>
        <translation>
            <numerusform>I progressi non vengono salvati: %1 (risposte in attesa: %n)</numerusform>
            <numerusform>I progressi non vengono salvati: %1 (risposte in attesa: %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Progress: %1</source>
        <translation>Progressi: %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annullato</translation>
    </message>
</context>
<context>
    <name>ordano::ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Progressi</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>Questa sessione</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Ultimi 7 giorni</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>In totale</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Esercizio</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Chiesto</translation>
    </message>
    <message>
        <source>Judged answers</source>
        <translation>Risposte valutate</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Giuste</translation>
    </message>
    <message>
        <source>Heard as</source>
        <translation>Sentito come</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Esporta CSV...</translation>
    </message>
    <message>
        <source>Clear...</source>
        <translation>Cancella...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Esporta CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Delete every stored answer of every exercise?</source>
        <translation>Cancellare tutte le risposte salvate di tutti gli esercizi?</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Right answers per day, last %1 days</source>
        <translation>Risposte giuste al giorno, ultimi %1 giorni</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Esportato in %1</translation>
    </message>
    <message>
        <source>Not exported: %1</source>
        <translation>Non esportato: %1</translation>
    </message>
    <message>
        <source>Cleared.</source>
        <translation>Cancellato.</translation>
    </message>
    <message>
        <source>Not cleared: %1</source>
        <translation>Non cancellato: %1</translation>
    </message>
    <message>
        <source>No chart: it cannot be loaded (%1)</source>
        <translation>Nessun grafico: non si può caricare (%1)</translation>
    </message>
    <message>
        <source>Exporting the history...</source>
        <translation>Esportazione della cronologia…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Esportazione in corso…</translation>
    </message>
    <message>
        <source>Clearing...</source>
        <translation>Cancellazione in corso…</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Precisione</translation>
    </message>
    <message>
        <source>%1 ms off</source>
        <translation>%1 ms di scarto</translation>
    </message>
    <message>
        <source>How far the taps fell from their notes, or a sung note from the one to sing, on average over the last %1 answers</source>
        <translation>Quanto i colpi si sono scostati dalle loro note, o una nota cantata da quella da cantare, in media nelle ultime %1 risposte</translation>
    </message>
    <message>
        <source>%1 ct off</source>
        <translation>%1 ct di scarto</translation>
    </message>
</context>
<context>
    <name>ordano::RhythmView</name>
    <message>
        <source>Rhythm</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>No rhythm yet.</source>
        <translation>Ancora nessun ritmo.</translation>
    </message>
    <message>
        <source>a tap too many</source>
        <translation>un colpo in più</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>No taps.</source>
        <translation>Nessun colpo.</translation>
    </message>
    <message>
        <source>Taps: %1.</source>
        <translation>Colpi: %1.</translation>
    </message>
    <message>
        <source>extra</source>
        <translation>in più</translation>
    </message>
    <message>
        <source>One bar of %1 beats: %2.</source>
        <translation>Una battuta di %1 movimenti: %2.</translation>
    </message>
    <message>
        <source>%1 bars of %2 beats: %3.</source>
        <translation>%1 battute di %2 movimenti: %3.</translation>
    </message>
    <message>
        <source>Notes not tapped: %1.</source>
        <translation>Note non battute: %1.</translation>
    </message>
</context>
<context>
    <name>ordano::RhythmWindow</name>
    <message>
        <source>Ordano %1 Rhythm</source>
        <translation>Ordano %1 Ritmo</translation>
    </message>
    <message>
        <source>Tempo [bpm]</source>
        <translation>Tempo [bpm]</translation>
    </message>
    <message>
        <source>Note values</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Battute</translation>
    </message>
    <message>
        <source>One bar</source>
        <translation>Una battuta</translation>
    </message>
    <message>
        <source>Two bars</source>
        <translation>Due battute</translation>
    </message>
    <message>
        <source>Time signature</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>4/4</source>
        <translation>4/4</translation>
    </message>
    <message>
        <source>3/4</source>
        <translation>3/4</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolleranza</translation>
    </message>
    <message>
        <source>Strict (8 % of a beat)</source>
        <translation>Rigida (8 % di un movimento)</translation>
    </message>
    <message>
        <source>Normal (12 % of a beat)</source>
        <translation>Normale (12 % di un movimento)</translation>
    </message>
    <message>
        <source>Lenient (18 % of a beat)</source>
        <translation>Indulgente (18 % di un movimento)</translation>
    </message>
    <message>
        <source>Ta&amp;p here</source>
        <translation>&amp;Batti qui</translation>
    </message>
    <message>
        <source>Tap the rhythm back here, or on Space, a letter key or a MIDI key</source>
        <translation>Ribatti il ritmo qui, o con Spazio, un tasto lettera o un tasto MIDI</translation>
    </message>
    <message>
        <source>Tick at least one note value of one beat (all but the dotted quarter).</source>
        <translation>Spunta almeno una figura di un movimento (tutte tranne la semiminima puntata).</translation>
    </message>
    <message>
        <source>one note</source>
        <translation>una nota</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 note</translation>
    </message>
    <message>
        <source>%1 in time</source>
        <translation>%1 a tempo</translation>
    </message>
    <message>
        <source>%1 early</source>
        <translation>%1 in anticipo</translation>
    </message>
    <message>
        <source>%1 late</source>
        <translation>%1 in ritardo</translation>
    </message>
    <message>
        <source>%1 missed</source>
        <translation>%1 mancate</translation>
    </message>
    <message>
        <source>%1 taps too many</source>
        <comment>the student tapped where no note was</comment>
        <translation>%1 colpi in più</translation>
    </message>
</context>
<context>
    <name>ordano::ScalesWindow</name>
    <message>
        <source>Scales</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>&amp;Stop noise!</source>
        <translation>&amp;Basta!</translation>
    </message>
    <message>
        <source>Intervals [ms]</source>
        <translation>Distanza [ms]</translation>
    </message>
    <message>
        <source>Scales and Modes</source>
        <translation>Scale e modi</translation>
    </message>
    <message>
        <source>All  Scales</source>
        <translation>Tutte  le scale</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Main Scales</source>
        <translation>Principali</translation>
    </message>
    <message>
        <source>All Modes</source>
        <translation>Tutti i modi</translation>
    </message>
    <message>
        <source>Tick at least one scale first.</source>
        <translation>Spunta prima almeno una scala.</translation>
    </message>
</context>
<context>
    <name>ordano::SettingsWindow</name>
    <message>
        <source>the settings file %1 cannot be written</source>
        <translation>impossibile scrivere il file delle impostazioni %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>MIDI Channel</source>
        <translation>Canale MIDI</translation>
    </message>
    <message>
        <source>Volume (0-127)</source>
        <translation>Volume (0-127)</translation>
    </message>
    <message>
        <source>Panning</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Strumento</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>Sound font</source>
        <translation>Soundfont</translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation>Ingresso MIDI</translation>
    </message>
    <message>
        <source>Note names</source>
        <translation>Nomi delle note</translation>
    </message>
    <message>
        <source>Test sound</source>
        <translation>Prova suono</translation>
    </message>
    <message>
        <source>Sound fonts (*.sf2 *.sf3)</source>
        <translation>Soundfont (*.sf2 *.sf3)</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <translation>%1 (non disponibile)</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Other...</source>
        <translation>Altro...</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>In use now, but not kept for the next start: %1</source>
        <translation>In uso ora, ma non conservato per il prossimo avvio: %1</translation>
    </message>
    <message>
        <source>L</source>
        <comment>the pan slider&apos;s left end</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>R</source>
        <comment>the pan slider&apos;s right end</comment>
        <translation>D</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Microphone level</source>
        <translation>Livello del microfono</translation>
    </message>
    <message>
        <source>Monitor: %1</source>
        <comment>what a sound output plays, offered as a microphone</comment>
        <translation>Monitor: %1</translation>
    </message>
</context>
<context>
    <name>ordano::SingWindow</name>
    <message>
        <source>Ordano %1 Sing it back</source>
        <translation>Ordano %1 Canta</translation>
    </message>
    <message>
        <source>Note time [ms]</source>
        <translation>Durata della nota [ms]</translation>
    </message>
    <message>
        <source>What to sing</source>
        <translation>Cosa cantare</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Above the note</source>
        <translation>Sopra la nota</translation>
    </message>
    <message>
        <source>Below the note</source>
        <translation>Sotto la nota</translation>
    </message>
    <message>
        <source>Above or below</source>
        <translation>Sopra o sotto</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Estensione</translation>
    </message>
    <message>
        <source>Low voice (F2-D4)</source>
        <translation>Voce grave (F2-D4)</translation>
    </message>
    <message>
        <source>Middle voice (C3-A4)</source>
        <translation>Voce media (C3-A4)</translation>
    </message>
    <message>
        <source>High voice (G3-E5)</source>
        <translation>Voce acuta (G3-E5)</translation>
    </message>
    <message>
        <source>From - to</source>
        <translation>Da - a</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolleranza</translation>
    </message>
    <message>
        <source>50 cents either side</source>
        <translation>50 cent per lato</translation>
    </message>
    <message>
        <source>35 cents either side</source>
        <translation>35 cent per lato</translation>
    </message>
    <message>
        <source>20 cents either side</source>
        <translation>20 cent per lato</translation>
    </message>
    <message>
        <source>Choose a microphone first: Options, then Microphone.</source>
        <translation>Scegli prima un microfono: Opzioni, poi Microfono.</translation>
    </message>
    <message>
        <source>Tick at least one interval to sing first.</source>
        <translation>Spunta prima almeno un intervallo da cantare.</translation>
    </message>
    <message>
        <source>The range is too narrow for the intervals ticked.</source>
        <translation>L’estensione è troppo stretta per gli intervalli spuntati.</translation>
    </message>
    <message>
        <source>Sing the note itself</source>
        <translation>Canta la nota stessa</translation>
    </message>
    <message>
        <source>Sing: %1 above</source>
        <translation>Canta: %1 sopra</translation>
    </message>
    <message>
        <source>Sing: %1 below</source>
        <translation>Canta: %1 sotto</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>sung %1 cents off</source>
        <translation>cantata a %1 cent</translation>
    </message>
    <message>
        <source>%1, %2 cents off</source>
        <translation>%1, a %2 cent</translation>
    </message>
</context>
<context>
    <name>ordano::Splash</name>
    <message>
        <source>Ordano</source>
        <translation>Ordano</translation>
    </message>
    <message>
        <source>by the Ordano developers</source>
        <translation>degli sviluppatori di Ordano</translation>
    </message>
    <message>
        <source>Hit a button !</source>
        <translation>Premi un tasto !</translation>
    </message>
</context>
<context>
    <name>ordano::StaffView</name>
    <message>
        <source>Staff</source>
        <translation>Pentagramma</translation>
    </message>
</context>
</TS>
